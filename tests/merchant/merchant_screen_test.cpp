/*
 * Runs the merchant's screen for the various factions and reads the results from the drawn texts
 * and the state. AtMerchant opens the screen and picks a category; most tests then change skills
 * or goods directly and draw a frame before they look, because the rows follow the state as it is
 * when drawn. Layout, prices, gear lines and the ways out are covered.
 */
#include "core/goods.h"
#include "merchant/at_merchant.h"

namespace orvane {
namespace {

TEST(MerchantScreen, NoCategoryHasTextsThatCollideOrLeaveTheScreen) {
  for (const Merchant& merchant : merchants()) {
    AtMerchant run(merchant.id);
    // Three digits for each good, a long credit and five long names in slots 1 to 5 make the texts
    // wide, which is when they would collide.
    for (const Good good : goods::all) run.state.*good = 888;
    run.state.bunker_credit = 188.88;
    int slot = 0;
    for (const char* item : {"Heavy Machine Gun", "Sawed-off Shotgun", "Sledgehammer", "Hazmat Armor", "Power Spear"}) {
      run.state.player_inventory_slot[++slot].name = item;
    }
    for (const Category& category : merchant.categories) {
      run.show(category.id);
      // Makes sure that the click reached its category; otherwise the layout of another list would
      // be checked under this name.
      EXPECT_EQ(run.state.merchant_category, category.id);
      EXPECT_EQ(run.layout_faults(), std::vector<std::string>{}) << merchant.id << " " << category.id;
    }
  }
}

TEST(MerchantScreen, PricesRoundUpTheQuotientExactlyAsItComesOut) {
  struct Case {
    std::string_view faction, category;
    int row;
    std::string_view price;
  };
  // The Bunker's prices stay in dollars and cents, while the others come out as whole units behind
  // a letter of their own.
  const Case cases[] = {
      {"Hashins", "light", 8, "R19"},    {"Tecropolis", "survival", 2, "C8"}, {"Rangers", "survival", 3, "R12"},
      {"Settlement", "ammo", 2, "R5"},   {"Settlement", "ammo", 4, "R9"},     {"Bandids", "ammo", 8, "F4"},
      {"Hub", "light", 8, "F19"},        {"Bunker", "survival", 2, "$0.21"},  {"Bunker", "heavy", 3, "$0.60"},
      {"Necronus", "survival", 5, "i1"}, {"Tribe", "heavy", 1, "R27"},        {"Tribe", "heavy", 2, "R0"},
  };
  for (const Case& test : cases) {
    AtMerchant run(test.faction, test.category);
    run.state.player_stealth = 39;
    run.frames(1);
    EXPECT_EQ(run.price_at(run.left, test.row), test.price) << test.faction << " " << test.category;
  }
}

TEST(MerchantScreen, GearRowsFollowTheSkillsAndKeepTheMerchantsOwnClaims) {
  struct Case {
    std::string_view faction, line;
  };
  const Case cases[] = {
      {"Bunker", "hit.3  dmg.2-11"},
      {"Bunker", "hit.8  dmg.6-14  clip.6"},
      {"Bunker", "hit.8  dmg.3-14[burst]  clip.15"},
      {"Tecropolis", "hit.10  dmg.8-13  clip.4"},
      {"Tecropolis", "defence.3   [electric]"},
      {"Settlement", "hit.9  dmg.6-12  clip.7"},
      {"Settlement", "Bolt Rifle    [7.62 cal.]"},
      {"Rangers", "hit.5  dmg.6-13   [+10% Break Open]"},
  };
  for (const Case& test : cases) {
    AtMerchant run(test.faction, "light");
    run.state.player_melee_hit = 2;
    run.state.player_projectile_hit = 3;
    run.state.player_melee_damage_bonus = 1;
    run.state.player_hacking = 7;
    // The skills were set after the list had opened, so it takes a frame for the lines to show
    // them.
    run.frames(1);
    EXPECT_TRUE(run.shows(test.line)) << test.line;
  }
}

TEST(MerchantScreen, EveryListKeepsTheArmsAndTheBackpacksLinesCurrent) {
  for (const Merchant& merchant : merchants()) {
    AtMerchant run(merchant.id);
    // Put in behind the screen's back, as a gamble's winnings come in.
    run.state.player_inventory_slot[1] = {"Flamethrower", 6};
    run.state.mainarm.holster = {"Flamethrower", 6, 1};
    const bool buys_gear = find_row(merchant.categories, "sell") != nullptr;
    int fuel = 0;
    for (const Category& category : merchant.categories) {
      run.show(category.id);
      // Raised only after the list is shown, and to a new number each time, so a stale count can
      // be told from a current one.
      run.state.fuel = ++fuel;
      run.frames(1);
      SCOPED_TRACE(cat(merchant.id, " ", category.id));
      EXPECT_EQ(run.state.mainarm.ammo, fuel);
      // Without a sell list the lines wait for the next change of list or trade.
      EXPECT_EQ(run.state.player_inventory_slot[1].description1, cat("fuel [", buys_gear ? fuel : fuel - 1, "]"));
    }
  }
}

TEST(MerchantScreen, OpensOnSurvivalAndEscapeLeavesOnlyOnTheDesktop) {
  AtMerchant desktop("Hub", "sell");
  // Entered again with the sell list chosen, so survival must come from the opening and not from
  // the last visit.
  desktop.enter(ScreenId::bunker_merchant);
  EXPECT_EQ(desktop.state.merchant_category, "survival");
  desktop.press(Key::escape);
  EXPECT_EQ(desktop.screen(), ScreenId::explore);

  AtMerchant browser("Hub", "sell", {.platform = Build::web});
  browser.press(Key::escape);
  EXPECT_EQ(browser.screen(), ScreenId::bunker_merchant);
}

TEST(MerchantScreen, CanBeLeftWhenTheCardIsNoFactionsHome) {
  // A plain TestGame, because AtMerchant would look up a merchant for the card, and here there is
  // none.
  TestGame run;
  run.give_character();
  run.enter(ScreenId::bunker_merchant);
  run.press(Vec{200, 80});
  EXPECT_EQ(run.screen(), ScreenId::explore);
}

}  // namespace
}  // namespace orvane
