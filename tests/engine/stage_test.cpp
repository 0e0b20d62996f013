/*
 * Checks the order in which a stage runs timers, screen requests and draw callbacks, and how a
 * collector turns pointer events into input for a frame. The fixture's stage logs each screen it
 * opens, so one string shows what ran and when.
 */
#include "engine/stage.h"

#include <string>

#include <gtest/gtest.h>

#include "core/screen_id.h"

namespace orvane {
namespace {

struct StageTest : testing::Test {
  void frames(int count) {
    for (int i = 0; i < count; ++i) stage.step({});
  }

  // Declared before the stage, whose callback writes to it, so it is built first and destroyed
  // last.
  std::string log;
  Stage stage{[this](ScreenId screen) { log += "open" + std::to_string(static_cast<int>(screen)) + " "; }};
};

TEST_F(StageTest, TheLastRequestWinsWhenItsHandlerReturnsAndEndsTheOtherTimers) {
  stage.after(2, [this] {
    stage.request(ScreenId::fight);
    stage.request(ScreenId::explore);
    log += "asked ";
  });
  // Due in the same frame as the timer above, but set later, so the screen change must drop it
  // before its turn.
  stage.after(2, [this] { log += "too late "; });
  frames(5);
  EXPECT_EQ(log, "asked open13 ");
}

// The first timer restarts the second with 2 in frame 1, so it must fire in frame 3. If the
// restarted timer also counted down in frame 1, it would fire in frame 2.
TEST_F(StageTest, ATimerSetByAnotherKeepsItsFullLength) {
  struct Pair : Element {
    int fired = 0;
    Timer first{*this, [this] { second.set(2); }};
    Timer second{*this, [this] { ++fired; }};
  };
  Pair& pair = stage.add<Pair>();
  pair.first.set(1);
  pair.second.set(1);  // due in the same frame, and restarted before it fires
  frames(2);
  EXPECT_EQ(pair.fired, 0);
  frames(1);
  EXPECT_EQ(pair.fired, 1);
}

TEST_F(StageTest, DrawsLargerLayersFirstAndWithinALayerInOrderOfCreation) {
  for (const auto& [layer, letter] : {std::pair{1, 'c'}, {5, 'a'}, {1, 'd'}, {5, 'b'}}) {
    stage.on_draw(layer, [letter = letter](DrawList& list) { list.letters += letter; });
  }
  // Removed before anything is drawn, so no x may appear.
  stage.on_draw(0, [](DrawList& list) { list.letters += 'x'; }).remove();
  DrawList list;
  stage.draw(list);
  EXPECT_EQ(list.letters, "abcd");
}

// Press and release both come before the next frame, which must still report them, at x 10 and not
// at the later 300.
TEST(InputCollector, ATapShorterThanAFrameIsPressedAndHeldWhereItLanded) {
  InputCollector collector;
  collector.press(Vec{10, 20});
  collector.release();
  collector.move({300, 300});
  const Input tap = collector.next_frame();
  EXPECT_TRUE(tap.pressed && tap.held);
  EXPECT_EQ(tap.pointer.x, 10);
  const Input after = collector.next_frame();
  EXPECT_FALSE(after.pressed || after.held);
}

}  // namespace
}  // namespace orvane
