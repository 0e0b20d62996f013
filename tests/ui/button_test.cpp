/*
 * Checks when a button accepts a press, when its action runs and how a held button repeats. Each
 * test opens the credits screen, adds one button that counts its actions, and feeds the game
 * single frames, so the exact number of frames before each press matters.
 */
#include "ui/button.h"

#include "support/test_game.h"
#include "ui/input_lock.h"

namespace orvane {
namespace {

// A patch of the credits screen that has no button of its own.
constexpr Rect area{100, 200, 200, 50};

struct ButtonTest : testing::Test {
  void add(ButtonFamily family) {
    run.open(ScreenId::credits);
    add_button(run.game, {.area = area, .family = family, .key = Key::w, .action = [this] { ++actions; }});
  }

  TestGame run;
  int actions = 0;
};

TEST_F(ButtonTest, IgnoresPressesUntilTheScreenHasAppeared) {
  add(families::press);
  run.frames(5);
  // One frame too early: the tests below wait six frames before they press.
  run.key(Key::w);
  run.wait();
  EXPECT_EQ(actions, 0);
}

TEST_F(ButtonTest, ActsSevenFramesAfterAPressAndKeepsInputLocked) {
  add(families::press);
  run.frames(6);
  run.click(area.centre());
  run.key(Key::escape);
  // The click is frame 0 and the escape key frame 1, so these are frames 2 to 6. The action comes
  // in frame 7.
  run.frames(5);
  EXPECT_EQ(actions, 0);
  run.frames(1);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(run.heard(s_select));
  run.press(Key::w);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(run.screen(), ScreenId::credits);
}

TEST_F(ButtonTest, PressingOnDoesNotPutTheActionOffWhenTheLockOpensEarly) {
  add(families::press);
  run.frames(6);
  for (int frame = 0; frame < 8; ++frame) {
    button_state(run.game);
    run.key(Key::w);
  }
  // Eight presses fill frames 0 to 7, and the action still comes seven frames after the first.
  EXPECT_EQ(actions, 1);
}

TEST_F(ButtonTest, AnOrdinaryClickOnAHeldButtonActsOnceAndALongHoldRepeats) {
  add(families::link);
  run.wait();
  run.hold(area.centre(), 20);
  run.wait();
  EXPECT_EQ(actions, 1);

  run.hold(area.centre(), 45);  // presses in frames 0, 23, 33 and 43
  run.wait();
  // One from the short hold and four from the long one.
  EXPECT_EQ(actions, 5);
}

TEST_F(ButtonTest, AHoldBegunOnAnotherScreenCountsForNothing) {
  run.hold(area.centre(), 2);
  add(families::link);
  // Held without a new press, and well beyond the 23 frames after which a hold repeats.
  for (int i = 0; i < 60; ++i) run.app.frame({.pointer = area.centre(), .held = true});
  EXPECT_EQ(actions, 0);
}

}  // namespace
}  // namespace orvane
