/*
 * Checks the two lines the item panel gives for an item and the price an item sells for. The panel
 * test sets skills and a current card in a bare GameState and compares tag, first line and second
 * line as one string. The price test needs no state, since sell_price works from a name and a
 * condition.
 */
#include "item_panel/panel.h"

#include <set>

#include "core/tuning.h"
#include "engine/numbers.h"
#include "engine/strings.h"
#include "items/catalogue.h"
#include "support/test_game.h"

namespace orvane {
namespace {

TEST(Panel, DescribesAnItemAgainstTheCurrentCard) {
  GameState state;
  state.player_melee_hit = 3;
  state.player_melee_damage_bonus = 2;
  state.player_hacking = 30;
  state.cell = 12;
  const struct {
    const char *item, *card, *lines;
  } cases[] = {
      {"Katana", "Bunker", "[MA] |hit.9  dmg.10-18"},
      {"Katana", "Bug", "[MA] |hit.9  dmg.5-9"},
      {"Katana", "Bat", "[MA] |hit.8  dmg.10-18"},
      {"Katana", "Robot", "[MA] |hit.9  dmg.8-13"},
      {"Spear", "Crab", "[MA] [Ignore Shocks]|hit.9  dmg.5-12"},
      {"Cattle Prod", "Robot", "[SA] cell [12]|hit.9  dmg.6-19  clip.8"},
      {"Cattle Prod", "Creeper", "[SA] cell [12]|hit.9  dmg.5-14"},
      {"Auto Pistol", "Protocol", "[SA] 9mm [0]|hit.5  dmg.3-10[burst]  clip.15"},
      {"Grenade Rifle", "Bat", "[MA] 40mm gr. [0]|hit.10  dmg.18-28  clip.2"},
      {"Balistic Vest", "Bunker", "[A] [-20% run away]|defence.6"},
      {"Amp Suit", "Bunker", "[A] [electric]|defence.3"},
      {"-", "Bunker", "|"},
      {"Dumpster", "Bunker", "|"},
  };
  for (const auto& each : cases) {
    state.card = each.card;
    const PanelLines lines = panel_lines(state, each.item);
    // The bar marks where the second line starts, so a name with nothing to describe, such as "-",
    // leaves the bar alone.
    EXPECT_EQ(cat(kind_tag(each.item), lines.description1, "|", lines.description2), each.lines);
  }
}

TEST(Panel, SellPricesRoundUpToCents) {
  EXPECT_EQ(sell_price({"Leather Coat", 3}), 0.05);
  EXPECT_EQ(sell_price({"Field Jacket", 2}), 0.01);
  EXPECT_EQ(sell_price({"Testla Armor", 2}), 0.10);
  EXPECT_EQ(sell_price({"Odachi", 6}), sell_price({"Katana", 6}));
  EXPECT_EQ(sell_price({"", 6}), 0);

  std::set<std::string_view> a_cent_dearer;
  for (const Weapon& weapon : weapons()) {
    // Rounding up can lift the price at full condition above the catalogue price; the whole set is
    // compared, so a weapon that joins it fails the test like one that drops out.
    if (above(sell_price({std::string(weapon.id), max_item_condition}), weapon.price)) a_cent_dearer.insert(weapon.id);
  }
  EXPECT_EQ(a_cent_dearer, (std::set<std::string_view>{"Machete", "Lever Rifle", "Machine Pistol", "Combat Shotgun",
                                                       "Power Glove", "Bolt Rifle", "Semi Rifle", "Testla Pistol"}));
}

}  // namespace
}  // namespace orvane
