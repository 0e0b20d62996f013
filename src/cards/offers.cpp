/*
 * Works out what a wandering person trades, demands or points to, and stores it in the state for
 * the card. `state.card` must name that person first, since it selects the trader's wares and the
 * guide's target. A barter is drawn from the pairs of goods that are possible at that moment, then
 * priced. Goods are stored by the ID of their row in `goods_index`.
 */
#include "cards/offers.h"

#include <span>
#include <vector>

#include "cards/card_family.h"
#include "cards/faction_homes.h"
#include "cards/goods_index.h"
#include "cards/places.h"
#include "engine/numbers.h"
#include "merchant/prices.h"

namespace orvane {
namespace {

constexpr Good calibres[] = {goods::mm9, goods::acp45, goods::cal762, goods::cal50, goods::gauge12};
constexpr Good spare_parts[] = {goods::cell, goods::tools};
constexpr Good fuel[] = {goods::fuel};
constexpr Good game_meat[] = {goods::food};
constexpr Good remedies[] = {goods::radaway, goods::antidote};
constexpr Good explosives[] = {goods::mm40, goods::rocket, goods::grenade};

constexpr struct {
  std::string_view id;
  std::span<const Good> wares;
} specialists[] = {{"Bulleteer", calibres}, {"Engineer", spare_parts}, {"Fueler", fuel},
                   {"Trapper", game_meat},  {"Alchemist", remedies},   {"Explosionist", explosives}};

constexpr double price_shifts[] = {0, 0.001, 0.002, 0.003};

constexpr std::string_view tracked_persons[] = {
    "Scavenger", "Bulleteer", "Engineer",   "Fueler", "Trapper", "Alchemist", "Explosionist", "Explorer", "Pathfinder",
    "Healer",    "Witch",     "Virologist", "Punk",   "Thug",    "Scum",      "Bandit",       "Outlaw",   "Psychopath"};

// A trader who is not among the specialists deals in all goods.
std::span<const Good> wares_of(std::string_view trader) {
  const auto* specialist = find_row(specialists, trader);
  return specialist != nullptr ? specialist->wares : goods::all;
}

// `asked` points into the static `goods_index`, so it outlives the vector that holds the barters.
struct Barter {
  Good offered;
  const GoodsRow* asked;
};

// Pairs each good that the player holds and traders ask for with each ware of this trader, but not
// with itself. A "Bulleteer" facing a player with only 9mm has four barters to choose from; a
// "Fueler" facing one with only fuel has none.
std::vector<Barter> possible_barters(const GameState& state) {
  std::vector<Barter> barters;
  for (const GoodsRow& asked : goods_index) {
    if (!asked.asked_by_traders() || state.*asked.good <= 0) continue;
    for (const Good offered : wares_of(state.card)) {
      if (offered != asked.good) barters.push_back({offered, &asked});
    }
  }
  return barters;
}

double price_shift(Game& game) {
  const bool dearer = game.random.roll(1, 100 + game.state.player_speech) > 50;
  const double shift = game.random.pick(price_shifts);
  return dearer ? shift : -shift;
}

// Draws again until the place is neither of the two, so the list must contain some other place or
// the loop would not end.
std::string_view place_worth_a_visit(Random& random) {
  std::string_view place;
  do {
    place = random.pick(places);
  } while (is_one_of(place, {"Water Tower", "Trash"}));
  return place;
}

// Leaves out the first row of `faction_homes()`, so the order of that table matters, and it needs
// at least two rows.
std::string_view home_beyond_the_bunker(Random& random) {
  return random.pick(faction_homes().subspan(1)).id;
}

std::string_view guide_target(Game& game) {
  const GameState& state = game.state;
  if (state.card == "Explorer") return place_worth_a_visit(game.random);
  if (state.card == "Pathfinder") return home_beyond_the_bunker(game.random);
  if (state.card == "Tracker") return game.random.pick(tracked_persons);
  if (state.card == "Lookout") return "Bunker";
  // Scouts and rangers know the road they are on, and failing that the way to their own people.
  if (card_family(state.travel_direction) == CardFamily::faction_home) return state.travel_direction;
  return state.card == "Scout" ? "Bunker" : "Rangers";
}

}  // namespace

// Ten units at 0.1 against a price of 0.3 come to 3.33, so 4. Rounding up gives at least one unit
// whenever the value is above 0. The trader's price must not be 0.
int barter_amount(double player_unit_price, int player_amount, double trader_unit_price) {
  return ceil_int(player_unit_price * player_amount / trader_unit_price);
}

bool npc_pick_trade_item(Game& game) {
  GameState& state = game.state;
  const std::vector<Barter> barters = possible_barters(state);
  // Also reached by a player who has goods, if they are only of kinds that traders never ask for,
  // such as first aid kits. His side of the offer is emptied so that no earlier barter lingers.
  if (barters.empty()) {
    const GoodsRow& offered = receivable(state, goods_row(game.random.pick(wares_of(state.card))));
    state.npc_sell_item = offered.id;
    state.npc_sell_amount = game.random.roll(offered.spoils);
    state.player_trade_item.clear();
    state.player_trade_amount = 0;
    return false;
  }

  const Barter& barter = game.random.pick(barters);
  // Swapped before pricing, so that the price and the amount are those of the good really handed
  // over.
  const GoodsRow& offered = receivable(state, goods_row(barter.offered));
  const GoodsRow& asked = *barter.asked;
  const double trader_price = unit_price(offered.good) + price_shift(game);
  const int stock = state.*asked.good;
  state.player_trade_item = asked.id;
  // Never asks for more than the player has: with 12 rounds of 9mm the roll is 1 to 12, with 40 it
  // is the batch of 8 to 15.
  state.player_trade_amount = game.random.roll(stock <= asked.batch.high ? Range{1, stock} : asked.batch);
  state.npc_sell_item = offered.id;
  state.npc_sell_amount = barter_amount(unit_price(asked.good), state.player_trade_amount, trader_price);
  return true;
}

// Unlike a barter, the toll may be any good in stock, including those that traders never ask for.
// It takes from one unit up to the whole stock.
void npc_pick_tool(Game& game) {
  GameState& state = game.state;
  std::vector<const GoodsRow*> held;
  for (const GoodsRow& row : goods_index) {
    if (state.*row.good > 0) held.push_back(&row);
  }
  const GoodsRow& toll = *game.random.pick(held);
  state.player_tool_item = toll.id;
  state.player_tool_amount = game.random.roll(1, state.*toll.good);
}

void npc_pick_location(Game& game) {
  game.state.pathfinding_location = guide_target(game);
}

}  // namespace orvane
