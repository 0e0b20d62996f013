// The player's four actions in a fight. Each is decided at the press; the screen then plays out what was decided.
#pragma once

#include <optional>

#include "combat/attack.h"

namespace orvane {

// For every opening of the fight screen. Against a new opponent both weapons are loaded, without risk.
void join_battle(Game& game);

// Returns the rounds to be fired, or nothing if an empty clip was reloaded instead. A miss has already drawn its
// strike.
std::optional<Attack> attack_with(Game& game, EquipmentKind role);

// Returns whether the grenade will hit.
bool throw_grenade(Game& game);
void explode_grenade(Game& game);

enum class Standoff { goes_on, opponent_flees, decided };

// Closes an exchange of blows or a grenade's, and saves the game.
Standoff end_exchange(Game& game);
void let_opponent_go(Game& game);

// Returns whether the player will get away.
bool try_to_run(Game& game);
void escape(Game& game);
// The opponent gets a free strike. If the player survives it, the fight starts anew.
void fail_to_escape(Game& game);

}  // namespace orvane
