// The opponent's strike, and what it does to the player and the armour. Whatever lands is noted in `unseen_blows`,
// and the fight screen shows it as soon as it is open. None of these checks for a death: that is left to the caller.
#pragma once

#include "core/game.h"

namespace orvane {

// One strike of the opponent on the card, scaled by the destination. Nothing for a card that is no opponent.
Damage monster(Game& game);
// What of it gets through the worn armour.
Damage value_summary(Game& game, const Damage& strike);

// Rolls the strike that the routines below deal, until the next one is rolled.
void roll_strike(Game& game);

void strike_after_miss(Game& game);
void strike_after_failed_run(Game& game);

// Loading or drawing a weapon under attack. A failed roll against the chance may cost a strike and some armour.
int roll_reload_chance(Game& game);
void risk_reload(Game& game, int reload_chance);

// For a hand weapon that has landed. Only some opponents shock.
void shock_attacker(Game& game, bool insulated);

// Takes from the condition of what is equipped in a role. Returns whether it broke, and is gone.
bool wear_out(GameState& state, EquipmentKind role, int amount);

// Copies the conditions of the equipped gear into its backpack slots, and empties the slots of what has broken.
void correct_inventory_condition_combat(GameState& state);

}  // namespace orvane
