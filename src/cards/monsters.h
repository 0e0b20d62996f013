// The monsters, and how the destination scales every enemy.
#pragma once

#include <span>
#include <string_view>

#include "core/game.h"

namespace orvane {

struct Monster {
  std::string_view id;
  std::string_view traits;  // shown to the player; no rule reads it
  std::string_view loot_hint;
  EnemyType type;
  int power;
  int health;
  bool grows = false;  // its health rises with the player's level
};

std::span<const Monster> monsters();

struct MonsterBonus {
  double damage = 1;  // of all five kinds
  double power = 1;
  double health = 1;
};

// The multipliers of the current destination.
MonsterBonus monster_bonus(const GameState& state);

// An enemy that is being tracked down gets back the health it fled with.
void monster_track_down_health(GameState& state);

// Fills the enemy's record from its base values, scaled by the destination and with a tracked enemy's wounds, rolls
// the flight and grenade chances, and asks for the fight. The field `card` must name the enemy already.
void set_up_monster(Game& game, const Monster& monster);

// A failed break-in: the place's next card, or two times in three a monster that heard the noise.
void fail_break_open_door(Game& game);

}  // namespace orvane
