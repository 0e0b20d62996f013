// The player's attack with the sidearm or the main arm, from the press to its last round.
#pragma once

#include "core/game.h"
#include "items/catalogue.h"

namespace orvane {

struct Attack {
  EquipmentKind role = EquipmentKind::none;
  const Weapon* weapon = nullptr;
  int damage = 0;  // of each round that hits
  int critical_chance = 0;
  int ammo_consume = 0;  // rounds left to fire
  int bullets_hit = 0;   // how many of them hit, if the attack lands
  bool lands = false;
};

// Rolls damage, rounds and hits, and takes the rounds from the pool. Whether the attack lands is not decided here.
Attack weapon(Game& game, EquipmentKind role);

// Fires the next round, and returns whether it hit.
bool fire_round(Game& game, Attack& attack);

// After the last round: the bonuses, and the weapon's wear. Returns whether the weapon broke.
bool end_attack(Game& game, const Attack& attack);

// The clip is empty and the pool is not.
bool needs_reload(const Arm& arm);
// Once the fight has begun, this may draw a strike.
void reload(Game& game, EquipmentKind role);

// No pool stays below zero, as it would when two weapons were loaded from the same few rounds.
void ammo_logic(GameState& state);

}  // namespace orvane
