// Carrying out what a wandering person has offered or demanded, and taking it by force.
#pragma once

#include <string_view>

#include "cards/card_family.h"
#include "core/game.h"

namespace orvane {

// The barter and the toll. False, with nothing changed, when the player lacks what is asked.
bool npc_activate_trade(GameState& state);
bool npc_activate_tool(GameState& state);

// The mission item that a bandit would demand in place of goods; empty when none is carried.
std::string_view carried_quest_item(const GameState& state);

// Hands over the item named in `bandit_quest_item_robbery`.
void bandit_steal_quest_item(GameState& state);

// Takes what the trader offered. Afterwards `npc_sell_amount` is the amount taken.
void npc_activate_mug(Game& game);

struct Spoils {
  std::string_view kill_item;  // a name of the goods index
  int kill_amount = 0;
};

// Takes a random good from a bandit, guide or healer.
Spoils npc_killed_reward(Game& game);

// What mugging or killing a person of this family yields.
Spoils take_goods(Game& game, CardFamily victim);

inline constexpr int max_reputation = 20;

// Reputation has a ceiling and no floor.
void reputation_check(GameState& state);
void change_reputation(GameState& state, int change);

}  // namespace orvane
