/*
 * Gives the player the goods of a find the moment its card is set up, and writes the text that
 * reports it. Each find is a table row with a stock field, a range for the amount and a
 * description with placeholders, so one function serves ammunition, food and readings alike. The
 * stock is raised before the text is made, because the text may quote the new total. A full
 * grenade pouch is the one case in which something else is given than the card announced.
 */
#include "cards/finds.h"

#include "cards/goods_index.h"
#include "core/texts.h"
#include "engine/strings.h"

namespace orvane {
namespace {

// The placeholders {amount} and {total} stand for the quantity just found and the stock including
// it. Several rows may feed one stock, as both fuel cans do. The "Power Cell" row must keep its
// name, since set_up_find looks it up when a grenade cannot be taken.
constexpr Find supply_table[] = {
    {"9mm", goods::mm9, {5, 10}, "ammunition used in small-arms.. [+{amount} 9mm caliber] [{total}]"},
    {".45 ACP", goods::acp45, {5, 10}, "small arms ammunition with more punch to it.. [+{amount}] .45 ACP [{total}]"},
    {"12-gauge", goods::gauge12, {4, 8}, "spread shot!.. [+{amount}] 12-gauge [{total}]"},
    {"7.62 cal.", goods::cal762, {5, 15}, "common rifle ammmunition.. [+{amount}] 7.62 caliber [{total}]"},
    {".50 cal.", goods::cal50, {5, 15}, "largest known caliber in the waste.. [+{amount}] .50 caliber [{total}]"},
    {"40mm Gr.", goods::mm40, {1, 2}, "could be shot using a grenade launcher.. [+{amount}] 40mm gr. [{total}]"},
    {"Rocket", goods::rocket, {1, 2}, "could be launched using a bazooka.. very deadly.. [+{amount}] rocket [{total}]"},
    {"Grenade", goods::grenade, {1, 1}, "just pull the pin and thow.. [+{amount}] grenade [{total}]"},
    {"Power Cell", goods::cell, {2, 5}, " charges electrical devices and weapons.. [+{amount}] power cell [{total}]"},
    {"Fuel Can", goods::fuel, {2, 4}, "nothing like the smell of fuel.. [+{amount}] fuel [{total}]"},
    {"Large Fuel Can", goods::fuel, {1, 5}, "You found fuel [+{amount}]"},
    {"Tools", goods::tools, {1, 2}, "used in lockpicking and repairing gear.. [+{amount}] tools [{total}]"},
    {"First Aid Kit", goods::first_aid, {1, 1}, "all you need to treat wounds.. [+{amount}] first aid [{total}]"},
    {"Rad-pill", goods::radaway, {1, 1}, "used in treatment of radiation poisoning.. [+{amount}] rad-pill [{total}]"},
    {"Antidote", goods::antidote, {1, 1}, "used for treating virus contamination.. [+{amount}] antidote [{total}]"},
};

// Every row adds to the same stock of rations, whatever the food is called. Where a description
// contains {text}, as for Gum and the Fortune Cookie, the row must also name the list that fills
// it, or the place stays blank.
constexpr Find food_table[] = {
    {"Dog Food", goods::food, {2, 2}, "tastes better than what it smells.. [+{amount}] rations"},
    {"Lard", goods::food, {1, 3}, "pure energy.. [+{amount}] rations"},
    {"Peanuts", goods::food, {1, 1}, "still fresh.. [+{amount}] rations"},
    {"Patee", goods::food, {1, 1}, "good canned liver.. [+{amount}] rations"},
    {"Corn", goods::food, {1, 1}, "some kind of vegitable.. [+{amount}] rations"},
    {"Burger", goods::food, {1, 1}, "these things never get old.. [+{amount}] rations"},
    {"Mushroom", goods::food, {1, 2}, "a rare Doom-Shroom.. smells like an old leather boot.. [+{amount}] rations"},
    {"Ramen Noodles", goods::food, {1, 1}, "I better boil this before eating.. [+{amount}] rations"},
    {"Cereal", goods::food, {1, 3}, "I hope the gift is still in the box.. [+{amount}] rations"},
    {"Girl Scout Cookies",
     goods::food,
     {1, 2},
     "it's told that this bunch almost took over the world.. [+{amount}] rations"},
    {"Chocolate Bar", goods::food, {1, 2}, "choco loco baby.. [+{amount}] rations"},
    {"Gum", goods::food, {1, 1}, "{text} [+{amount}] rations", "food Gum"},
    {"Water Bottle", goods::food, {1, 1}, "clean water.. [+{amount}] rations"},
    {"Canteen", goods::food, {1, 2}, "fresh water.. [+{amount} rations]"},
    {"Soda Bottle", goods::food, {1, 1}, "the taste puts a smile on my face.. [+{amount}] rations"},
    {"Fusion Ice Cream",
     goods::food,
     {1, 1},
     "this ice cream is solid and warm.. but it does not smell bad or taste bad.. [+{amount}] rations"},
    {"Fortune Cookie",
     goods::food,
     {1, 1},
     "cracked it open and found a message reading.. {text}.. [+{amount}] rations",
     "reading sayings"},
};

// The "+1" is written out in these descriptions, so it agrees with the stock only while the range
// stays {1, 1}. To vary the amount, put {amount} in the text as the other tables do.
constexpr Find reading_table[] = {
    {"Documents",
     goods::information,
     {1, 1},
     "{lead-in} {text} [+1 INFORMATION]",
     "reading documents",
     "reading document lead-ins"},
    {"Newspaper", goods::information, {1, 1}, "{text} [+1 INFORMATION]", "reading headlines"},
    {"Book", goods::information, {1, 1}, "{text} [+1 INFORMATION]", "reading books"},
    {"Memory Disk",
     goods::information,
     {1, 1},
     "{lead-in} {text} [+1 INFORMATION]",
     "reading disks",
     "reading disk lead-ins"},
};

std::string text_from(Random& random, std::string_view list) {
  // Most finds have no list; for them the placeholder's value is blank and no list is looked up.
  return list.empty() ? "" : pick_text(random, list);
}

void take(Game& game, const Find& find) {
  GameState& state = game.state;
  const int amount = game.random.roll(find.amount);
  // Add first, then describe: with 7 rounds of 9mm held and a roll of 8, the text reads "[+8 9mm
  // caliber] [15]". The values in the braces are evaluated from left to right, so {text} is drawn
  // before {lead-in}; swapping them would change the outcome for a given random sequence.
  state.*find.good += amount;
  state.card_description = fill_in(find.description, {{"amount", cat(amount)},
                                                      {"total", cat(state.*find.good)},
                                                      {"text", text_from(game.random, find.texts)},
                                                      {"lead-in", text_from(game.random, find.lead_ins)}});
}

}  // namespace

std::span<const Find> supplies() {
  return supply_table;
}

std::span<const Find> foods() {
  return food_table;
}

std::span<const Find> readings() {
  return reading_table;
}

void set_up_find(Game& game, const Find& find) {
  // The test looks at the good, not the id, so it would cover any further row that yields
  // grenades.
  if (find.good == goods::grenade && pouch_full(game.state)) {
    // The card is renamed before the goods are taken, so that its name matches what the player
    // receives. The new name also serves as the key for the lookup below, whose result is used
    // directly and therefore has to exist.
    game.state.card = "Power Cell";
    take(game, *find_row(supply_table, game.state.card));
  } else {
    take(game, find);
  }
}

}  // namespace orvane
