/*
 * Prices single goods, picks a faction's currency and keeps the balance in it. Prices stay in
 * dollars until in_currency converts them, and the balance functions then take amounts in that
 * currency. Dollars are the bunker credit, while a barter currency is the player's own stock of
 * that good, reached through a member pointer.
 */
#include "merchant/prices.h"

#include "engine/numbers.h"

namespace orvane {
namespace {

constexpr struct {
  Good good;
  double price;
} unit_prices[] = {
    {goods::food, price_food},         {goods::first_aid, price_firstaid}, {goods::radaway, price_radpill},
    {goods::antidote, price_antidote}, {goods::tools, price_tools},        {goods::information, price_information},
    {goods::mm9, price_mm9},           {goods::acp45, price_acp40},        {goods::cal762, price_cal762},
    {goods::cal50, price_cal50},       {goods::gauge12, price_gauge12},    {goods::cell, price_power_cell},
    {goods::fuel, price_fuel},         {goods::mm40, price_mm40},          {goods::rocket, price_rocket},
    {goods::grenade, price_grenade},
};
// Catches a good that is added to goods::all without a price here. It compares counts only, not
// which goods are listed.
static_assert(std::size(unit_prices) == std::size(goods::all));

struct CurrencyRow {
  std::string_view letter;
  double rate;
  Good good;  // what is handed over
};

// The rows follow the order of the Currency enumerators that index them. Dollars have no good, so
// code has to branch on dollars before it uses the pointer.
constexpr EnumArray<Currency, CurrencyRow, 5> currencies{{{
    {"$", 1, nullptr},
    {"R", price_food_conversion, goods::food},
    {"C", price_cell_conversion, goods::cell},
    {"F", price_fuel_conversion, goods::fuel},
    {"i", price_information_conversion, goods::information},
}}};

constexpr struct {
  std::string_view id;
  Currency currency;
} bartering_factions[] = {
    {"Settlement", Currency::rations},
    {"Outpost", Currency::rations},
    {"Tribe", Currency::rations},
    {"Rangers", Currency::rations},
    {"Hashins", Currency::rations},
    {"Tecropolis", Currency::cells},
    {"Hub", Currency::fuel},
    {"Bandids", Currency::fuel},
    {"Bedouins", Currency::fuel},
    {"Hermetics", Currency::information},
    {"Necronus", Currency::information},
};

}  // namespace

// A good without a row is worth 0.
double unit_price(Good good) {
  for (const auto& row : unit_prices) {
    if (row.good == good) return row.price;
  }
  return 0;
}

Currency currency_of(std::string_view faction) {
  const auto* row = find_row(bartering_factions, faction);
  return row != nullptr ? row->currency : Currency::dollars;
}

std::string_view price_letter(Currency currency) {
  return currencies[currency].letter;
}

double in_currency(double dollars, Currency currency) {
  // First aid at 0.14 dollars is 9.33 rations at 0.015 each, so it costs 10.
  return currency == Currency::dollars ? dollars : ceil_int(dollars / currencies[currency].rate);
}

double balance(const GameState& state, Currency currency) {
  return currency == Currency::dollars ? state.bunker_credit : state.*currencies[currency].good;
}

// Barter goods stay whole because the new total is rounded down: 10 rations less 2.5 leave 7.
// Whether a payment can be afforded is for the caller to settle beforehand with balance.
void add_to_balance(GameState& state, Currency currency, double amount) {
  if (currency == Currency::dollars) {
    state.bunker_credit += amount;
    // Cents do not add up exactly, and a vault spent to the last one should not keep a hair of debt.
    if (at_least(state.bunker_credit, 0) && at_most(state.bunker_credit, 0)) state.bunker_credit = 0;
  } else {
    state.*currencies[currency].good = floor_int(balance(state, currency) + amount);
  }
}

}  // namespace orvane
