// The sixteen goods by name, and the amounts in which they change hands on the road.
#pragma once

#include <string>
#include <string_view>

#include "core/goods.h"
#include "engine/random.h"

namespace orvane {

struct GoodsRow {
  std::string_view id;  // the name that offers and demands store
  Good good;
  Range batch;  // what a trader asks of a large stock; none for what traders never ask for
  Range spoils;

  constexpr bool asked_by_traders() const { return batch.high > 0; }
};

inline constexpr GoodsRow goods_index[] = {
    {"9mm", goods::mm9, {8, 15}, {8, 15}},           {".45 ACP", goods::acp45, {8, 15}, {8, 15}},
    {"7.62 cal.", goods::cal762, {8, 15}, {8, 15}},  {".50 cal.", goods::cal50, {8, 20}, {8, 20}},
    {"12-gauge", goods::gauge12, {8, 15}, {8, 15}},  {"Fuel", goods::fuel, {3, 6}, {3, 6}},
    {"Power Cell", goods::cell, {3, 6}, {3, 6}},     {"40mm Gr.", goods::mm40, {2, 5}, {2, 4}},
    {"Rocket", goods::rocket, {2, 5}, {2, 4}},       {"Grenade", goods::grenade, {2, 5}, {2, 4}},
    {"Food", goods::food, {6, 12}, {3, 6}},          {"Tools", goods::tools, {2, 5}, {2, 5}},
    {"First Aid Kit", goods::first_aid, {}, {1, 2}}, {"Rad-pill", goods::radaway, {}, {1, 2}},
    {"Antidote", goods::antidote, {}, {1, 2}},       {"Information", goods::information, {}, {1, 2}},
};

const GoodsRow& goods_row(Good good);

// A goods name as people say it: in lower case.
std::string spoken_name(std::string_view name);

bool holds_nothing(const GameState& state);
bool pouch_full(const GameState& state);

// What the player is given in place of this good: tools for grenades that the pouch has no room for.
const GoodsRow& receivable(const GameState& state, const GoodsRow& row);

}  // namespace orvane
