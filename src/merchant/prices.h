// The price list, in dollars, and the currencies in which the factions trade. An item's price is in its catalogue row.
#pragma once

#include <string_view>

#include "core/goods.h"

namespace orvane {

// Markups.
inline constexpr double medicin_purchase_price = 3;  // at the Bunker
inline constexpr double medicin_purchase_price_settlements = 2;
inline constexpr double supply_purchase_price = 3;
inline constexpr double item_purchase_price = 2;
inline constexpr double weapon_purchase_price = 4;  // at the Bunker
inline constexpr double weapon_purchase_price_settlements = 3;

// What one unit of a barter currency is worth.
inline constexpr double price_food_conversion = 0.015;
inline constexpr double price_cell_conversion = 0.02;
inline constexpr double price_fuel_conversion = 0.03;
inline constexpr double price_information_conversion = 0.12;

// One unit of a good.
inline constexpr double price_food = 0.01;
inline constexpr double price_firstaid = 0.07;
inline constexpr double price_radpill = 0.08;
inline constexpr double price_antidote = 0.09;
inline constexpr double price_tools = 0.01;
inline constexpr double price_information = 0.12;
inline constexpr double price_mm9 = 0.01;
inline constexpr double price_acp40 = 0.01;  // the .45 ACP round
inline constexpr double price_cal762 = 0.02;
inline constexpr double price_cal50 = 0.02;
inline constexpr double price_gauge12 = 0.01;
inline constexpr double price_power_cell = 0.02;
inline constexpr double price_fuel = 0.03;
inline constexpr double price_mm40 = 0.04;
inline constexpr double price_rocket = 0.06;
inline constexpr double price_grenade = 0.05;

// Gear costs a multiple of one of these, or of its ammunition.
inline constexpr double price_brassknuckle = 0.01;
inline constexpr double price_knife = 0.01;
inline constexpr double price_field_jacket = 0.03;

// A lesson, for each point that the pupil already has.
inline constexpr double price_skill_melee_hit = 0.16;
inline constexpr double price_skill_melee_critical_chance = 0.14;
inline constexpr double price_skill_melee_damage_bonus = 0.15;
inline constexpr double price_skill_projectile_hit = 0.16;
inline constexpr double price_skill_projectile_critical_chance = 0.14;
inline constexpr double price_skill_medecin_treatment = 0.08;
inline constexpr double price_skill_camping = 0.08;
inline constexpr double price_skill_reload = 0.01;
inline constexpr double price_skill_stealth = 0.01;
inline constexpr double price_skill_runaway = 0.01;
inline constexpr double price_skill_lockpicking = 0.01;
inline constexpr double price_skill_hacking = 0.01;
inline constexpr double price_skill_repair = 0.01;
inline constexpr double price_skill_breaking = 0.01;
inline constexpr double price_skill_speech = 0.01;

double unit_price(Good good);

enum class Currency { dollars, rations, cells, fuel, information };

// By the faction's home card; dollars for any other card.
Currency currency_of(std::string_view faction);

// "$", "R", "C", "F" or "i".
std::string_view price_letter(Currency currency);

// Dollars stay as they are. Anything else is rounded up, whoever pays, and without tolerance: 18.000000000000004 is 19.
double in_currency(double dollars, Currency currency);

double balance(const GameState& state, Currency currency);
// The amount is in that currency, and negative for a payment.
void add_to_balance(GameState& state, Currency currency, double amount);

}  // namespace orvane
