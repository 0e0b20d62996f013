/*
 * Checks the odds of the card game on the bare deal, then plays whole turns at a merchant's table.
 * Turns there are made predictable by choosing a random seed whose next deal has the wanted
 * result, clicking the first card and reading the result line.
 */
#include "trade/gamble.h"

#include <map>

#include "merchant/at_merchant.h"

namespace orvane {
namespace {

constexpr Vec first_card{80, 350};
constexpr Vec lower_button{80, 480};
constexpr Vec raise_button{320, 480};
constexpr Vec result_line{200, 240};

// Makes the next pick of the first card end in this way.
void rig(AtMerchant& run, TurnResult result) {
  // Game and trial start from the same seed, but only the trial is dealt from, so the game's next
  // deal repeats the trial's. This holds for the first card only, and only if nothing else draws a
  // random number in between.
  for (std::uint64_t seed = 0;; ++seed) {
    Random trial = run.game.random = Random(seed);
    if (deal_cards(trial, 1).result == result) return;
  }
}

std::string play_turn(AtMerchant& run, TurnResult result) {
  rig(run, result);
  run.click(first_card);
  run.frames(30);
  std::string line = run.text_at(result_line);
  // Lets the turn run out, so that the next click starts a new one.
  run.frames(60);
  return line;
}

TEST(Gamble, NineteenTurnsInSixtyAreWonAndOneIsVoid) {
  Random random(1);
  std::map<TurnResult, int> turns;
  for (int turn = 0; turn < 60000; ++turn) {
    const int pick = turn % gamble_cards + 1;
    const Deal deal = deal_cards(random, pick);
    ASSERT_EQ(deal.higher_card == pick, deal.result == TurnResult::won);
    ++turns[deal.result];
  }
  // Out of 60000 turns, 19/60 makes 19000 and 1/60 makes 1000. The fixed seed gives the same
  // counts on every run.
  EXPECT_NEAR(turns[TurnResult::won], 19000, 400);
  EXPECT_NEAR(turns[TurnResult::voided], 1000, 120);
}

TEST(Gamble, PaysDoubleTakesTheBetAndLetsAVoidTurnShowTheLastResult) {
  AtMerchant run("Outpost", "heavy");
  EXPECT_EQ(play_turn(run, TurnResult::voided), "");
  run.press(lower_button);
  EXPECT_EQ(play_turn(run, TurnResult::won), "[+10 rations]");
  EXPECT_EQ(play_turn(run, TurnResult::voided), "[+10 rations]");
  EXPECT_EQ(play_turn(run, TurnResult::lost), "[-5 rations]");
  EXPECT_EQ(run.state.player_food, 15);
  EXPECT_NEAR(run.state.player_exp, 0.4, 1e-9);
}

TEST(Gamble, TheBetNeverPassesWhatThePlayerOwns) {
  AtMerchant run("Bandids");
  run.state.fuel = 3;
  run.show("heavy");
  run.press(lower_button);
  EXPECT_TRUE(run.shows("BET [  FUEL 3  ]"));
  // Two raises from 3 lead to a loss of 2: the bet goes round from the top to 1, then to 2.
  run.press(raise_button);
  run.press(raise_button);
  EXPECT_EQ(play_turn(run, TurnResult::lost), "[-2 fuel]");
  EXPECT_EQ(play_turn(run, TurnResult::lost), "[-1 fuel]");
  EXPECT_TRUE(run.shows("[TRICKSTER] You don't have any fuel to gamble.."));
  // Rigged to win, so a turn that started without fuel would show a gain.
  EXPECT_EQ(play_turn(run, TurnResult::won), "");
  EXPECT_EQ(run.state.fuel, 0);
}

TEST(Gamble, TheBetCanBeSetFromAnyList) {
  AtMerchant run("Outpost");
  run.state.player_food = 12;
  run.press(raise_button);
  run.press(raise_button);
  run.show("heavy");
  EXPECT_TRUE(run.shows("BET [  RATIONS 3  ]"));
}

TEST(Gamble, ATurnLeftHalfwayDoesNotCutTheNextOneShort) {
  for (int stay = 5; stay < 60; stay += 2) {
    AtMerchant run("Outpost", "heavy");
    run.click(first_card);
    run.frames(stay);
    run.click(run.category_buttons[0]);
    run.frames(10);
    run.click(run.category_buttons[3]);
    run.frames(15);

    // Rigged only after coming back, so draws made by the abandoned turn cannot matter.
    rig(run, TurnResult::won);
    run.click(first_card);
    run.frames(70);
    EXPECT_EQ(run.text_at(result_line), "[+2 rations]") << stay;
  }
}

}  // namespace
}  // namespace orvane
