/*
 * Moves goods, mission items and reputation between the player and a wandering person, directly in
 * the game state. Goods are named by text, and the goods index turns a name into the state field
 * that holds the stock. Trade, toll and mugging read the item and amount fields, which must be
 * filled in beforehand.
 */
#include "cards/dealings.h"

#include <algorithm>

#include "cards/goods_index.h"
#include "cards/relics.h"

namespace orvane {
namespace {

constexpr Range mugged_fuel{3, 5};

bool pay(GameState& state, std::string_view item, int amount) {
  const GoodsRow* row = find_row(goods_index, item);
  // It is the whole price or nothing: with 3 held, a price of 3 leaves 0 and a price of 4 changes
  // nothing. A name missing from the index counts as unpaid.
  if (row == nullptr || state.*row->good < amount) return false;
  state.*row->good -= amount;
  return true;
}

void receive_offer(GameState& state) {
  if (const GoodsRow* row = find_row(goods_index, state.npc_sell_item)) state.*row->good += state.npc_sell_amount;
}

}  // namespace

bool npc_activate_trade(GameState& state) {
  // Payment comes first, so a player who cannot pay receives nothing.
  if (!pay(state, state.player_trade_item, state.player_trade_amount)) return false;
  receive_offer(state);
  return true;
}

bool npc_activate_tool(GameState& state) {
  return pay(state, state.player_tool_item, state.player_tool_amount);
}

std::string_view carried_quest_item(const GameState& state) {
  const Mission& bunker = state.mission[Giver::bunker];
  const Mission& necronus = state.mission[Giver::necronus];
  // The package takes precedence, then the relic for Necronus, then the Bunker's. For the relics
  // the flag alone is not enough, as the Bunker's is also raised when a scouting report is due.
  if (state.mission[Giver::outpost].key_item) return package_item;
  if (necronus.key_item && is_one_of(necronus.quest, necronus_relics)) return necronus.quest;
  if (bunker.key_item && is_one_of(bunker.quest, bunker_relics)) return bunker.quest;
  return {};
}

void bandit_steal_quest_item(GameState& state) {
  const std::string& item = state.bandit_quest_item_robbery;
  if (is_one_of(item, bunker_relics)) state.mission[Giver::bunker].key_item = false;
  if (is_one_of(item, necronus_relics)) state.mission[Giver::necronus].key_item = false;
  // A relic can be found again; a lost package ends its delivery.
  if (item == package_item) {
    state.mission[Giver::outpost].key_item = false;
    state.mission[Giver::outpost].quest = "0";
  }
}

void npc_activate_mug(Game& game) {
  GameState& state = game.state;
  const GoodsRow* row = find_row(goods_index, state.npc_sell_item);
  // A player who holds nothing was offered no barter, so there is no agreed amount to take.
  if (row != nullptr && holds_nothing(state)) {
    // Stored in the state so that receive_offer adds this amount and take_goods can report it.
    // Fuel has its own range here, in place of the row's spoils.
    state.npc_sell_amount = game.random.roll(row->good == goods::fuel ? mugged_fuel : row->spoils);
  }
  receive_offer(state);
}

Spoils npc_killed_reward(Game& game) {
  // The row that receivable returns may differ from the one picked, so both the amount and the
  // reported name are taken from its result.
  const GoodsRow& row = receivable(game.state, game.random.pick(goods_index));
  const int amount = game.random.roll(row.spoils);
  game.state.*row.good += amount;
  return {row.id, amount};
}

Spoils take_goods(Game& game, CardFamily victim) {
  if (victim != CardFamily::trader) return npc_killed_reward(game);
  npc_activate_mug(game);
  // The name is a view, so use it before `npc_sell_item` changes.
  return {game.state.npc_sell_item, game.state.npc_sell_amount};
}

void reputation_check(GameState& state) {
  state.reputation = std::min(state.reputation, max_reputation);
}

void change_reputation(GameState& state, int change) {
  // The surplus is lost: 19 plus 3 becomes 20, and a later loss of 2 gives 18.
  state.reputation += change;
  reputation_check(state);
}

}  // namespace orvane
