#include "support/test_game.h"

namespace orvane {
namespace {

constexpr Settings phone{.platform = Build::android};
constexpr Vec bonus_button{200, 508};
constexpr Vec revive_button{275, 528};

void wait_for_video(TestGame& run) {
  run.frames(seconds(1.5));
}

void watch_video(TestGame& run, Vec button) {
  wait_for_video(run);
  run.press(button);
  ASSERT_TRUE(run.shows("STAND-IN VIDEO"));
  run.frames(seconds(3.5));
}

// Up to $3.00 in the vault the video adds $2.00, but 3.5 becomes 6.5, which is $3.00 more.
TEST(DailyBonus, PaysOnceADayAndADollarMoreToAVaultThatPaysTheFee) {
  for (const auto& [before, after] : {std::pair{0.0, 2.0}, {3.0, 5.0}, {3.5, 6.5}}) {
    TestGame run(phone);
    run.state.bunker_credit = before;
    run.frames(2);
    EXPECT_TRUE(run.shows("LOADING DAILY BONUS"));
    watch_video(run, bonus_button);

    // Starts from the first game's files, so both the payment and the day it was made must have
    // been saved by then.
    TestGame again(phone, run.files);
    wait_for_video(again);
    EXPECT_EQ(again.state.bunker_credit, after);
    again.press(bonus_button);
    // On the same day the button is dead: the press brings neither the offer nor a video.
    EXPECT_FALSE(again.shows("DAILY BONUS[ +$2.00 ]") || again.shows("STAND-IN VIDEO"));
    again.platform.day = 2;
    again.frames(1);
    EXPECT_TRUE(again.shows("DAILY BONUS[ +$2.00 ]"));
  }
}

// The title is never reopened here, so the change of day has to be noticed while it stands. The
// vault starts at 1 and gets 2 twice, which makes 5.
TEST(DailyBonus, PaysAgainOnATitleLeftOpenOvernight) {
  TestGame run(phone);
  watch_video(run, bonus_button);
  run.platform.day = 2;
  watch_video(run, bonus_button);
  EXPECT_EQ(run.state.bunker_credit, 5);
}

TEST(DailyBonus, AFailedOrDismissedVideoPaysNothingAndCanBeTriedAgain) {
  TestGame run(phone);
  run.app.advertising.behaviour.shows_fail = true;
  wait_for_video(run);
  run.press(bonus_button);
  // A failed show falls back to loading, and the next wait must bring a fresh video.
  EXPECT_TRUE(run.shows("LOADING DAILY BONUS"));

  run.app.advertising.behaviour.shows_fail = false;
  wait_for_video(run);
  run.press(bonus_button);
  run.press(Key::escape);
  // Escape has to close the video and not reach the title behind it, where it could end the game.
  EXPECT_FALSE(run.platform.has_quit);
  EXPECT_EQ(run.state.bunker_credit, 1);

  watch_video(run, bonus_button);
  EXPECT_EQ(run.state.bunker_credit, 3);
}

TEST(DailyBonus, AFailedLoadIsTriedAgainOnlyWhenTheTitleOpensAgain) {
  TestGame run(phone);
  run.app.advertising.behaviour.loads_fail = true;
  wait_for_video(run);
  run.app.advertising.behaviour.loads_fail = false;
  // Loads would succeed by now, so a label that still says loading proves that nothing was retried
  // in the meantime.
  wait_for_video(run);
  EXPECT_TRUE(run.shows("LOADING DAILY BONUS"));
  run.open(ScreenId::start_game);
  wait_for_video(run);
  EXPECT_TRUE(run.shows("DAILY BONUS[ +$2.00 ]"));
}

TEST(Consent, TheFormIsShownOnlyWhenItIsRequiredAndCanBeLoaded) {
  const struct {
    StandInAdvertising::Behaviour behaviour;
    bool shown;
  } cases[] = {{{}, false},
               {{.asks_consent = true}, true},
               {{.asks_consent = true, .form_load_fails = true}, false},
               {{.asks_consent = true, .consent_update_fails = true}, false}};
  for (const auto& [behaviour, shown] : cases) {
    TestGame run(phone);
    run.wait();
    run.app.advertising.behaviour = behaviour;
    // The behaviour is set after the game has started, so the title is entered again to make it
    // count.
    run.enter(ScreenId::start_game);
    EXPECT_EQ(run.shows("STAND-IN CONSENT FORM"), shown);
    run.press({200, 250});
    EXPECT_FALSE(run.shows("STAND-IN CONSENT FORM"));
  }
}

TEST(Revive, BringsTheCharacterBackOnceAndSurvivesBeingCutOff) {
  TestGame run(phone);
  run.give_character();
  run.state.player_health = 0;
  run.state.card = "Death";
  run.state.return_to_game = ScreenId::fight;
  run.open(ScreenId::death);
  wait_for_video(run);
  run.press(revive_button);
  // Stops on the very frame that leaves the death screen, or after four seconds, so the files are
  // those of a game cut off at that moment.
  for (int frame = 0; frame < seconds(4) && run.screen() == ScreenId::death; ++frame) run.frames(1);
  EXPECT_EQ(run.state.card, "Bunker");

  TestGame again(phone, run.files);
  again.wait();
  again.press({200, 448});
  EXPECT_EQ(again.screen(), ScreenId::explore);
  EXPECT_EQ(again.state.player_health, 20);
  // A second death in the same life must not offer the revival again.
  again.enter(ScreenId::death);
  EXPECT_FALSE(again.shows("REVIVE.."));
}

}  // namespace
}  // namespace orvane
