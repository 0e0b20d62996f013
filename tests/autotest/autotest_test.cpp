/*
 * Covers the two builds that play without a person: the test build's button starts a prepared
 * character, and the autotest build has to live and die four times by itself.
 */
#include "support/test_game.h"

namespace orvane {
namespace {

TEST(TestBuild, OnlyItHasTheButtonThatStartsTheTestCharacter) {
  TestGame ordinary;
  ordinary.wait();
  ordinary.press(Key::e);
  EXPECT_EQ(ordinary.screen(), ScreenId::start_game);

  TestGame run({.platform = Build::test});
  run.wait();
  run.press({390, 590});
  run.frames(100);
  EXPECT_EQ(run.screen(), ScreenId::explore);
  EXPECT_EQ(run.state.player_name, "TESTNAME");
  EXPECT_EQ(run.state.rocket, 10000);
  EXPECT_EQ(run.state.day, 1);
  EXPECT_FALSE(run.shows("LOCATION - Wasteland"));
}

TEST(Autotest, PlaysLifeAfterLifeAndStaysOnNoScreen) {
  TestGame run({.platform = Build::autotest, .seed = 1});
  int deaths = 0;
  int frames_on_screen = 0;
  for (int frame = 0; frame < 2'000'000 && deaths < 4; ++frame) {
    const ScreenId before = run.screen();
    run.frames(1);
    // Counts frames since the last change of screen; standing on one for 120 seconds fails the
    // test.
    frames_on_screen = run.screen() == before ? frames_on_screen + 1 : 0;
    ASSERT_LT(frames_on_screen, seconds(120)) << testing::PrintToString(before) << " at " << run.state.card;
    // Counted only on the step from death to the title, so a death counts once however long its
    // screen stands.
    if (before == ScreenId::death && run.screen() == ScreenId::start_game) ++deaths;
  }
  EXPECT_EQ(deaths, 4);
  EXPECT_TRUE(run.shows("TRAVEL DIRECTION - " + run.state.travel_direction));
}

}  // namespace
}  // namespace orvane
