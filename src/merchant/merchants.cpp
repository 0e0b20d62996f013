/*
 * Builds the table of merchants: the categories each one keeps, the clerk who serves them and the
 * rows on offer. Constant offers and lessons are the raw material. Small functions copy an offer
 * and change its terms, others wrap rows into a category, and all_merchants puts everything
 * together once. Row numbers start at one, for separators as well. The finished table is shared
 * and read-only.
 */
#include "merchant/merchants.h"

#include <algorithm>

#include "engine/numbers.h"
#include "merchant/gear_offers.h"

namespace orvane {
namespace {

using RowNumbers = std::initializer_list<int>;

// Supplies

constexpr GoodsOffer rations{goods::food, "rations", 2, price_food* supply_purchase_price, price_food};
// The price covers the whole batch, while the last figure is what a single unit brings the player.
// Tools cost 0.01 * 3 + 0.01 = 0.04 and sell for 0.01.
constexpr GoodsOffer tools{goods::tools, "tools", 1, price_tools* supply_purchase_price + 0.01, price_tools};
// Five cells cost 0.02 * 5 * 2 = 0.20. The 5 stands both as the batch and in the price, so the two
// have to change together.
constexpr GoodsOffer cells{goods::cell, "power cell", 5, price_power_cell * 5 * item_purchase_price, price_power_cell};
// In 0.03 * 2 * 2 = 0.12 the written 2 is the batch and the other is the markup.
constexpr GoodsOffer fuel{goods::fuel, "fuel ", 2, price_fuel * 2 * item_purchase_price, price_fuel};

// Applies the settlement markup: first aid costs 0.07 * 2 = 0.14 and sells for 0.07.
constexpr GoodsOffer medicine(Good good, std::string_view name, double unit_price) {
  return {good, name, 1, unit_price * medicin_purchase_price_settlements, unit_price};
}
constexpr GoodsOffer first_aid = medicine(goods::first_aid, "first aid", price_firstaid);
constexpr GoodsOffer rad_pill = medicine(goods::radaway, "rad-pill", price_radpill);
constexpr GoodsOffer antidote = medicine(goods::antidote, "antidote", price_antidote);

// Works from the unit value and not from the price already set, so this markup replaces the
// settlement one: first aid goes from 0.14 to 0.07 * 3 = 0.21. It suits only batches of one, since
// the batch size is not multiplied in.
GoodsOffer at_bunker_markup(GoodsOffer offer) {
  offer.batch_price = offer.unit_value * medicin_purchase_price;
  return offer;
}

// Here and in sell_only the name takes the player's side: this offer can be bought but not sold
// back. The offer comes in by value, so the shared constant keeps its own terms.
GoodsOffer buy_only(GoodsOffer offer) {
  offer.bought_back = false;
  return offer;
}

GoodsOffer sell_only(GoodsOffer offer) {
  offer.for_sale = false;
  return offer;
}

// Information cannot be split, so its factions sell cheap goods by what one piece of it is worth.
GoodsOffer in_bulk(GoodsOffer offer, double units, double batch_price) {
  // For rations this is 0.12 / 0.015 = 8. Rounding up keeps the batch from being worth less than
  // the piece of information.
  offer.batch = ceil_int(units);
  // The price only has to stay within one piece, because in_currency rounds up: 0.03 for the
  // rations is a quarter of a piece and comes to 1.
  offer.batch_price = batch_price;
  return buy_only(offer);
}

// Puts the offers into rows from 1 in the given order, at most eight of them. A separator may also
// be set on a row without an offer; ammunition_rows relies on that to lay out its lines first.
OfferRows rows_of(std::initializer_list<Offer> offers, RowNumbers separators_after = {}) {
  OfferRows rows;
  int number = 0;
  for (const Offer& offer : offers) rows[++number].offer = offer;
  for (const int row : separators_after) rows[row].separator = separator_drop;
  return rows;
}

// Ammunition

constexpr GoodsOffer ammunition_offers[merchant_rows] = {
    {goods::mm9, "9mm", 5, price_mm9 * 5, price_mm9, &ammunition::mm9},
    {goods::acp45, ".45 acp", 5, price_acp40 * 5 + 0.01, price_acp40, &ammunition::acp45},
    {goods::cal762, "7.62 cal", 5, price_cal762 * 5, price_cal762 - 0.01, &ammunition::cal762},
    {goods::cal50, ".50 cal", 5, price_cal50 * 5 + 0.02, price_cal50 - 0.01, &ammunition::cal50},
    {goods::gauge12, "12-gauge", 5, price_gauge12 * 5 + 0.03, price_gauge12, &ammunition::gauge12},
    {goods::mm40, "40mm gr.", 1, price_mm40* item_purchase_price - 0.02, price_mm40 - 0.01, &ammunition::mm40},
    {goods::rocket, "rocket", 1, price_rocket* item_purchase_price - 0.02, price_rocket - 0.02, &ammunition::rocket},
    {goods::grenade, "grenade", 1, price_grenade* item_purchase_price - 0.01, price_grenade - 0.01,
     &ammunition::grenade},
};

// The row lists are views of the braces they were written in, not copies. A terms object may be
// used up within the same expression or kept as a named variable, but a copy of it must not
// outlive that original.
struct AmmunitionTerms {
  RowNumbers for_sale{};
  RowNumbers refused{};  // not bought back
  bool dims_when_full = true;
};

// Each kind gets a row whatever the terms, because one that is not for sale may still be bought
// back. With {2, 5, 8} in both lists, as the Bandids have it, .45 acp, 12-gauge and grenades are
// sold but not taken back, and the other five are only bought from the player.
OfferRows ammunition_rows(const AmmunitionTerms& terms) {
  const auto among = [](int row, RowNumbers rows) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
  OfferRows rows = rows_of({}, {2, 4, 5, 7});
  for (int row = 1; row <= merchant_rows; ++row) {
    // Rows count from 1 and the array from 0, so row 3 takes entry 2, the 7.62 cal. The terms and
    // the separators refer to kinds by these numbers, so reordering the array changes what every
    // merchant sells.
    GoodsOffer offer = ammunition_offers[row - 1];
    offer.for_sale = among(row, terms.for_sale);
    offer.bought_back = !among(row, terms.refused);
    offer.dims_when_full = terms.dims_when_full;
    rows[row].offer = offer;
  }
  return rows;
}

// Lessons

constexpr LessonKind percent_skill{3, 40, "%"};
// With a step of 1 and a cap of 4 the last lesson leads from 3 to 4 and cannot pass the cap. A
// percent_skill lesson taken at 39 ends at 42.
constexpr LessonKind critical_chance{1, 4, "%"};
constexpr LessonKind point_skill{1, 4, ""};

namespace lessons {
// The price is for each point already held: at 0.01, a pupil with 30 points pays 0.30 dollars for
// the next lesson.
constexpr Lesson computing{"COMPUTING", skills::computing, percent_skill, price_skill_hacking};
constexpr Lesson repair{"REPAIR", skills::repair, percent_skill, price_skill_repair};
constexpr Lesson mechanics{"MECHANICS", skills::mechanics, percent_skill, price_skill_lockpicking};
constexpr Lesson stealth{"STEALTH", skills::stealth, percent_skill, price_skill_stealth};
constexpr Lesson run_away{"RUN AWAY", skills::run_away, percent_skill, price_skill_runaway};
constexpr Lesson reload{"RELOAD", skills::reload, percent_skill, price_skill_reload};
constexpr Lesson speech{"SPEECH", skills::speech, percent_skill, price_skill_speech};
constexpr Lesson break_open{"BREAK OPEN", skills::break_open, percent_skill, price_skill_breaking};
// The closing true sets sounds_twice, which no other lesson here does.
constexpr Lesson medicine{"MEDICINE", skills::medicine, point_skill, price_skill_medecin_treatment, true};
constexpr Lesson outdoors{"OUTDOORS", skills::outdoors, point_skill, price_skill_camping};
constexpr Lesson gun{"GUN", skills::gun_hit, point_skill, price_skill_projectile_hit};
constexpr Lesson gun_crit{"GUN CRIT", skills::gun_critical, critical_chance, price_skill_projectile_critical_chance};
constexpr Lesson melee{"MELEE", skills::melee_hit, point_skill, price_skill_melee_hit};
constexpr Lesson melee_crit{"MELEE CRIT", skills::melee_critical, critical_chance, price_skill_melee_critical_chance};
constexpr Lesson melee_damage{"MELEE ++DMG", skills::melee_damage, point_skill, price_skill_melee_damage_bonus};
}  // namespace lessons

// Categories

constexpr std::string_view supplies_footer = "-  - [ medicine & rations are necessary ] -  -";
constexpr std::string_view ammunition_footer = "-  -  - [ guns require ammunition ] -  -  -";
constexpr std::string_view light_footer = "-  -  - [ buy common light gear ] -  -  -";
constexpr std::string_view heavy_footer = "-  -  - [ buy advanced gear ] -  -  -";
constexpr std::string_view sell_footer = "-  -  - [ sell gear from inventory ] -  -  -";

// The id has to stay "survival", because open_bunker_merchant selects that value when the screen
// opens.
Category survival(Clerk clerk, std::initializer_list<Offer> offers, RowNumbers separators_after = {}) {
  return {"survival", "survival", Stock::supplies, clerk, supplies_footer, rows_of(offers, separators_after)};
}

Category ammo(Clerk clerk, const AmmunitionTerms& terms) {
  return {"ammo", "ammo", Stock::ammunition, clerk, ammunition_footer, ammunition_rows(terms)};
}

Category light(std::string_view label, Clerk clerk, const OfferRows& rows) {
  return {"light", label, Stock::gear, clerk, light_footer, rows};
}

// Shares the id "heavy" with gamble and with the Bunker's heavy gear; the stock tells them apart.
// Since merchant_category records only the id, a merchant can keep just one of the three.
Category skill(Clerk clerk, const OfferRows& rows, std::string_view footer = heavy_footer) {
  return {"heavy", "skill", Stock::lessons, clerk, footer, rows};
}

// The rows stay empty, as the gamble has a table of its own on the screen.
Category gamble(Clerk clerk, std::string_view footer) {
  return {"heavy", "gamble", Stock::gamble, clerk, footer};
}

Category sell(Clerk clerk) {
  Category category{"sell", "sell", Stock::backpack, clerk, sell_footer};
  // The row holds the slot's number and not its item, because this table is built once while the
  // backpack keeps changing. Every slot needs a row, so backpack_size must not exceed
  // merchant_rows.
  for (int slot = 1; slot <= backpack_size; ++slot) category.rows[slot].offer = SlotOffer{slot};
  return category;
}

// Categories stand in the order of their buttons, and the screen has edges for five, so no
// merchant may keep more. The ids are matched with the current card, and with bartering_factions
// in the price code. Bunker and Chambers have no row there and so trade in dollars.
std::vector<Merchant> all_merchants() {
  const AmmunitionTerms full_range{.for_sale = {1, 2, 3, 4, 5, 6, 7, 8}};
  // Both lists are empty, so nothing is for sale and everything is bought back. The plain {} of
  // the Bedouins differs only in leaving dims_when_full on.
  const AmmunitionTerms only_buys{.dims_when_full = false};
  const GoodsOffer bulk_rations =
      in_bulk(rations, price_information_conversion / price_food_conversion, rations.batch_price);
  // A batch is 0.12 / 0.02 = 6 cells, and its price of 0.02 * 2 = 0.04 is that of a single cell
  // with markup.
  const GoodsOffer bulk_cells =
      in_bulk(cells, price_information_conversion / price_cell_conversion, price_power_cell * item_purchase_price);
  // Halved on purpose of batch size alone: 0.12 / 0.01 is 12, so 6 tools go for the usual 0.04.
  const GoodsOffer bulk_tools = in_bulk(tools, price_information_conversion / price_tools / 2, tools.batch_price);

  // The number is the frame of the clerk's picture in the portrait sheet.
  const Clerk bookkeeper{"Bookkeeper", 0}, recorder{"Recorder", 11}, merchant{"Merchant", 20}, supplier{"Supplier", 54};
  const Clerk scavenger{"Scavenger", 34}, machinist{"Machinist", 35}, trademaster{"Trademaster", 13};
  const Clerk gatherer{"Gatherer", 40}, stockkeeper{"Stockkeeper", 44}, raider{"Raider", 52};
  const Clerk amazon{"Amazon", 28}, metalsmith{"Metalsmith", 32};

  // clang-format off
  return {
      {"Bunker", {
          survival(bookkeeper, {rations, at_bunker_markup(first_aid), at_bunker_markup(rad_pill),
                                at_bunker_markup(antidote), tools, cells, fuel}, {1, 4, 5}),
          ammo(bookkeeper, full_range),
          light("light", bookkeeper, bunker_light_gear()),
          {"heavy", "heavy", Stock::gear, bookkeeper, heavy_footer, bunker_heavy_gear()},
          sell(bookkeeper)}},
      {"Chambers", {
          survival(recorder, {sell_only(rations), sell_only(first_aid), sell_only(rad_pill), sell_only(antidote),
                              sell_only(tools), sell_only(cells), sell_only(fuel)}, {1, 4, 5}),
          ammo(recorder, only_buys),
          sell(recorder)}},
      {"Tecropolis", {
          survival(scavenger, {rations, first_aid, rad_pill, antidote, tools, fuel}, {1, 4, 5}),
          ammo(scavenger, only_buys),
          light("gear", machinist, tecropolis_gear()),
          skill(machinist, rows_of({lessons::computing, lessons::repair}, {1})),
          sell({"Scraper", 37})}},
      {"Settlement", {
          survival(merchant, {first_aid, rad_pill, antidote, tools, cells, fuel}, {3, 4}),
          ammo(merchant, full_range),
          light("gear", merchant, settlement_gear()),
          sell(merchant)}},
      {"Hub", {
          survival(supplier, {rations, first_aid, rad_pill, antidote, tools, sell_only(cells)}, {1, 4, 5}),
          ammo(supplier, {.for_sale = {3, 6, 7, 8}, .refused = {6, 7, 8}}),
          light("arms", supplier, hub_gear()),
          skill(supplier, rows_of({lessons::mechanics, lessons::repair})),
          sell(supplier)}},
      {"Outpost", {
          survival(trademaster, {buy_only(first_aid), buy_only(rad_pill), buy_only(antidote), buy_only(tools),
                                 sell_only(cells), sell_only(fuel)}, {3, 4}),
          ammo(trademaster, only_buys),
          sell(trademaster),
          gamble({"Trickster", 15}, sell_footer)}},
      {"Tribe", {
          survival(gatherer, {first_aid, rad_pill, antidote, sell_only(tools)}, {3}),
          ammo(gatherer, only_buys),
          light("gear", gatherer, tribe_gear()),
          skill({"Hunter", 39}, rows_of({lessons::stealth, lessons::run_away}, {1}), supplies_footer),
          sell(gatherer)}},
      {"Rangers", {
          survival({"Medic", 45}, {first_aid, rad_pill, antidote}),
          ammo(stockkeeper, full_range),
          light("gear", stockkeeper, rangers_gear()),
          skill({"Scout", 43}, rows_of({lessons::gun, lessons::gun_crit, lessons::reload}, {1, 2})),
          sell(stockkeeper)}},
      {"Bandids", {
          survival({"Slavemaster", 51}, {rations, first_aid, rad_pill, antidote, tools, cells}, {1, 4, 5}),
          ammo(raider, {.for_sale = {2, 5, 8}, .refused = {2, 5, 8}}),
          light("gear", raider, bandids_gear()),
          gamble({"Bandit", 50}, heavy_footer),
          sell(raider)}},
      {"Hermetics", {
          survival({"Healer", 18},
                   {bulk_rations, buy_only(first_aid), buy_only(rad_pill), buy_only(antidote), bulk_cells}, {1, 4}),
          skill({"scribe", 17}, rows_of({lessons::medicine, lessons::speech}, {1}))}},
      {"Necronus", {
          survival({"Necromancer", 46},
                   {bulk_rations, buy_only(first_aid), buy_only(rad_pill), buy_only(antidote), bulk_tools}, {1, 4}),
          skill({"Watcher", 48}, rows_of({lessons::break_open, lessons::stealth}, {1}))}},
      {"Bedouins", {
          survival({"Witch", 25}, {rations, first_aid, rad_pill, antidote}, {1}),
          ammo(amazon, {}),
          light("gear", amazon, bedouins_gear()),
          skill({"Navigator", 26}, rows_of({lessons::outdoors, lessons::speech}, {1})),
          sell(amazon)}},
      {"Hashins", {
          survival({"Herbalist", 33}, {first_aid, rad_pill, antidote, tools}, {1, 3}),
          ammo(metalsmith, {.for_sale = {1, 2, 3, 8}}),
          light("arms", metalsmith, hashins_gear()),
          skill({"Duelist", 29}, rows_of({lessons::melee, lessons::melee_crit, lessons::melee_damage}, {1, 2})),
          sell(metalsmith)}},
  };
  // clang-format on
}

}  // namespace

// The table is built on the first call, which is when the catalogue is searched, and then lives
// until the program ends. References to its merchants and categories therefore stay valid, and the
// screen's button actions depend on that.
std::span<const Merchant> merchants() {
  static const std::vector<Merchant> table = all_merchants();
  return table;
}

}  // namespace orvane
