/*
 * Trades at merchants by clicking rows and compares the outcome with what the screen promised. The
 * first test walks through the rows of the merchants' lists with ample, scarce and no means. The
 * others look at single rules: the rhythm of a held button, the lock while a category changes,
 * rounding of the balance, a full backpack, selling a held weapon, and upper limits. Rows and
 * slots count from 1, the left column buys and the right one sells.
 */
#include "core/goods.h"
#include "core/sounds.h"
#include "core/tuning.h"
#include "merchant/at_merchant.h"

namespace orvane {
namespace {

// Empty slots get a condition too. It follows from the slot number: slot 1 has 2, slot 2 has 3,
// slot 6 has 1.
void fill_backpack(GameState& state, int slots) {
  for (int slot = 1; slot <= backpack_size; ++slot) {
    state.player_inventory_slot[slot].name = slot <= slots ? "Katana" : "-";
    state.player_inventory_slot[slot].condition = slot % 6 + 1;
  }
}

// "+R4" is 4, "$0.21" is -0.21; "MAX" and an empty place are 0.
double change_promised(const std::string& price) {
  const std::size_t digits = price.find_first_of("0123456789");
  if (digits == std::string::npos) return 0;
  return std::stod(price.substr(digits)) * (price[0] == '+' ? 1 : -1);
}

// Sets up the means, reads the price, trades once and compares the balance. The order matters: the
// price has to be read from a frame drawn after the stock and money changed.
void check_row(AtMerchant& run, double column, int row, int stock, int money) {
  const Currency currency = currency_of(run.state.card);
  for (const Good good : goods::all) run.state.*good = stock;
  // Adds the difference, so that a balance of 40 and a wish for 100 add 60.
  add_to_balance(run.state, currency, money - balance(run.state, currency));
  // Buying needs a free slot for gear, while selling needs something in each slot.
  fill_backpack(run.state, column == run.left ? backpack_size - 1 : backpack_size);
  run.frames(1);
  const double promised = change_promised(run.price_at(column, row));
  run.trade(column, row);
  // With 100, a price of 0.21 must leave 99.79. With 3, a price of 4 would leave -1, so the trade
  // must be refused and 3 remain.
  EXPECT_NEAR(balance(run.state, currency), money + promised >= 0 ? money + promised : money, 1e-9);
  for (const Good good : goods::all) EXPECT_GE(run.state.*good, 0);
}

// Recognises the bar only by where it is drawn, so a change to its place in the row must be made
// here too. Otherwise a check that no bar is drawn would pass for the wrong reason.
bool draws_condition_bar(const AtMerchant& run, int row) {
  const auto& commands = run.app.draw_list().commands;
  return std::any_of(commands.begin(), commands.end(), [row](const DrawCommand& command) {
    const auto* rect = std::get_if<DrawRect>(&command);
    return rect != nullptr && rect->area.x == 330 && rect->area.y == merchant_layout::row_y(row) + 19;
  });
}

TEST(Trade, ThePriceShownIsThePricePaidInEveryRow) {
  for (const Merchant& merchant : merchants()) {
    for (const Category& category : merchant.categories) {
      if (category.stock == Stock::gamble) continue;  // its cards lie where the rows would be
      AtMerchant run(merchant.id, category.id);
      run.state.player_repair = run.state.player_speech = run.state.player_stealth = 27;
      run.state.player_melee_hit = run.state.player_projectile_critical_chance = 3;
      for (int row = 1; row <= merchant_rows; ++row) {
        SCOPED_TRACE(cat(merchant.id, " ", category.id, " row ", row));
        for (const double column : {run.left, run.right}) {
          check_row(run, column, row, 7, 100);
          // An empty row promises 0, so the check above has shown that clicking it moves no money.
          // Scarce means add nothing there.
          if (std::holds_alternative<std::monostate>(category.rows[row].offer)) continue;
          check_row(run, column, row, 1, 3);
          check_row(run, column, row, 0, 0);
        }
      }
    }
  }
}

TEST(Trade, OneClickIsOneTradeAndALongHoldRepeatsEverySixFrames) {
  AtMerchant run("Bunker");
  run.state.tools = 50;
  run.state.bunker_credit = 0;
  run.let_buttons_fade_in();
  run.hold(run.row_at(run.right, 5), 18);
  EXPECT_EQ(run.state.tools, 49);
  EXPECT_TRUE(run.flashes("[ $0.01 ]", colours::white));

  run.let_buttons_fade_in();
  // Four presses take the tools from 49 to 45.
  run.hold(run.row_at(run.right, 5), 33);  // presses in frames 0, 19, 25 and 31
  EXPECT_EQ(run.state.tools, 45);
}

TEST(Trade, EveryTapCountsOnceTheButtonHasFadedIn) {
  AtMerchant run("Bunker");
  run.state.bunker_credit = 100;
  const Vec tools_row = run.row_at(run.left, 5);
  // Each tap comes a frame later after the last, and so meets another point of the pulse.
  for (int pause = 1; pause <= 50; ++pause) {
    // Starting from nothing each time tells one purchase from none or two.
    run.state.tools = 0;
    run.click(tools_row);
    run.frames(pause);
    EXPECT_EQ(run.state.tools, 1) << pause;
  }

  run.show("sell");
  run.click(run.category_buttons[0]);
  run.frames(23);  // five for the change of category; the next is the twentieth of the fade
  run.click(tools_row);
  run.frames(1);
  EXPECT_EQ(run.state.tools, 1);
}

TEST(Trade, SpendingTheVaultExactlyLeavesExactlyNothing) {
  // A balance a hair under the price must still buy, and one a hair over must not leave a
  // remainder. The comparison with 0 below is therefore exact, without a tolerance.
  for (const double hair : {-1e-12, 1e-12}) {
    AtMerchant run("Bunker");
    run.state.bunker_credit = 0.2 + hair;
    run.trade(run.left, 6);
    EXPECT_EQ(run.state.cell, 5);
    EXPECT_EQ(run.state.bunker_credit, 0);
    EXPECT_TRUE(run.flashes("[ $0 ]", colours::red));
  }
}

TEST(Trade, APressMadeAsTheCategoryChangesSellsNothing) {
  // The lock opens every five frames, so each phase of that rhythm is tried.
  for (int phase = 0; phase < 5; ++phase) {
    AtMerchant run("Bunker");
    fill_backpack(run.state, 1);
    run.frames(phase);
    run.click(run.category_buttons[4]);
    // Short of the five frames of a change, so the click on the row lands while the category may
    // still be changing. Were it let through, the Katana in slot 1 would be sold.
    run.frames(3);
    run.click(run.row_at(run.right, 1));
    run.wait();
    EXPECT_EQ(run.state.merchant_category, "sell");
    EXPECT_EQ(run.state.player_inventory_slot[1].name, "Katana") << phase;
  }
}

TEST(Trade, GearFillsTheLastSlotQuietlyAndThenIsRefusedWithTheBagSound) {
  AtMerchant run("Bunker", "light");
  run.state.bunker_credit = 1;
  fill_backpack(run.state, 6);
  run.trade(run.left, 6);
  EXPECT_EQ(run.state.player_inventory_slot[7].name, "Revolver");
  EXPECT_TRUE(run.heard(s_reload_small));
  EXPECT_TRUE(run.flashes("BACKPACK [7/7]", colours::red));
  // Must be asked before the second purchase, which is meant to start this very sound.
  EXPECT_FALSE(run.heard(s_open_bag));

  run.trade(run.left, 6);
  EXPECT_TRUE(run.heard(s_open_bag));
  // One Revolver at 0.2 has been paid for. A refusal that still charged would leave 0.6.
  EXPECT_NEAR(run.state.bunker_credit, 0.8, 1e-9);
}

TEST(Trade, SellingWhatIsHeldEmptiesThatHandOnly) {
  AtMerchant run("Tribe", "sell");
  fill_backpack(run.state, 2);
  run.state.player_inventory_slot[1].name = "Knife";
  // The numbers are condition and slot, and agree with the backpack: 2 in slot 1, 3 in slot 2. The
  // slot tells which hand holds the item being sold.
  run.state.sidearm.holster = {"Knife", 2, 1};
  run.state.mainarm.holster = {"Katana", 3, 2};
  run.trade(run.right, 2);
  EXPECT_EQ(run.state.player_food, 14);
  EXPECT_TRUE(run.state.player_inventory_slot[2].empty());
  EXPECT_EQ(run.state.mainarm.holster.name, "Kick");
  EXPECT_EQ(run.state.mainarm.holster.slot, 0);
  EXPECT_EQ(run.state.sidearm.holster.name, "Knife");

  // The old condition stays in the slot, and neither shows nor outlasts the next item.
  EXPECT_EQ(run.state.player_inventory_slot[2].condition, 3);
  EXPECT_FALSE(draws_condition_bar(run, 2));
  EXPECT_EQ(run.price_at(run.right, 2), "");
  run.show("light");
  run.trade(run.left, 3);
  EXPECT_EQ(run.state.player_inventory_slot[2].name, "Knife");
  EXPECT_EQ(run.state.player_inventory_slot[2].condition, max_item_condition);
}

TEST(Trade, LessonsAndGrenadesStopAtTheirLimits) {
  AtMerchant run("Rangers", "heavy");
  run.state.player_food = 500;
  run.state.player_reload = 35;
  // By the rhythm tested above, 90 frames hold 13 presses, at 0, 19, 25 and so on to 85. That is
  // more than the six points from 35 to 41, so the limit is what stops the lessons.
  run.hold(run.row_at(run.left, 3), 90);
  EXPECT_EQ(run.state.player_reload, 41);
  EXPECT_EQ(run.price_at(run.left, 3), "MAX");

  run.show("ammo");
  run.hold(run.row_at(run.left, 8), 120);
  EXPECT_EQ(run.state.grenade, run.state.grenade_max);
  EXPECT_EQ(run.price_at(run.left, 8), "");
}

}  // namespace
}  // namespace orvane
