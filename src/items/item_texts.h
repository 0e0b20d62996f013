// What an item amounts to in the character's hands, and the pieces from which its lines are put together.
#pragma once

#include <string>
#include <string_view>

#include "items/catalogue.h"

namespace orvane {

// The weapon's hit with the skill, against no monster in particular.
int base_power(const GameState& state, const Weapon& weapon);
// A melee or powered weapon's damage with the skills, against no monster in particular.
Range melee_damage(const GameState& state, const Weapon& weapon);

// "[double]", "[burst]", "[full-auto]" or nothing.
std::string_view mode_tag(FireMode mode);
// "[Ignore Shocks]", "[+10% Break Open]" or nothing.
std::string feature_tag(const Weapon& weapon);

// "hit.5  dmg.3-14[burst]  clip.15", without the feature tag. Pass the weapon `as_used`.
std::string stats_line(const GameState& state, const Weapon& weapon);

// "[+15% speech]", "[immune fire]" or nothing, as cards, shops and the panel list it.
std::string armor_tag(const Armor& armor);
// "def.5  [-15% run away]", for the armour being worn.
std::string armor_defence_card_display(const Armor& armor);

}  // namespace orvane
