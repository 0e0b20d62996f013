#include "platform/repaint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Every letter is five units wide.
double measure(const Font& /*font*/, std::string_view line) {
  return 5.0 * static_cast<double>(line.size());
}

// Two pixels for a unit, no margin, so that areas are easy to read.
constexpr PixelGrid grid{.scale = {2, 2}, .screen = {0, 0, 800, 1200}, .margin = 0};

DrawList list_of(std::vector<DrawCommand> commands) {
  return {.commands = std::move(commands)};
}

TEST(Extent, CoversWhatACommandCanPaint) {
  EXPECT_EQ(extent_of(DrawPicture{.centre = {100, 100}, .size = {-40, 20}}, {}, measure), (Rect{80, 90, 40, 20}));
  const Rect turned = extent_of(DrawPicture{.centre = {100, 100}, .size = {40, 20}, .angle = 90}, {}, measure);
  EXPECT_NEAR(turned.width, 20, 1e-9);
  EXPECT_NEAR(turned.height, 40, 1e-9);
  EXPECT_EQ(extent_of(DrawRect{.area = {50, 50, -10, 5}}, {}, measure), (Rect{40, 50, 10, 5}));
  EXPECT_EQ(extent_of(DrawLine{.from = {10, 10}, .to = {30, 10}, .width = 4}, {}, measure), (Rect{10, 8, 20, 4}));

  // Two lines of ten letters, centred: fifty units wide, the second a line height lower; half a size all round.
  DrawList text{.letters = "aaaa bbbbb cccc"};
  const DrawText style{.length = text.letters.size(),
                       .at = {200, 100},
                       .font = {.size = 10},
                       .align = Align::centre,
                       .wrap = 60,
                       .line_height = 12};
  EXPECT_EQ(extent_of(style, text, measure), (Rect{175 - 5, 100 - 5, 50 + 10, 22 + 10}));

  // What draws nothing reaches nowhere.
  EXPECT_EQ(extent_of(DrawRect{.area = {0, 0, 10, 10}, .opacity = 0.001}, {}, measure), Rect{});
  EXPECT_EQ(extent_of(DrawLine{.from = {10, 10}, .to = {10, 10}}, {}, measure), Rect{});
  EXPECT_EQ(extent_of(DrawText{.at = {10, 10}, .font = {.size = 10}}, {}, measure), Rect{});
}

TEST(SameLook, ComparesWhatThePixelsShow) {
  const DrawRect rect{.area = {0, 0, 10, 10}, .opacity = 0.5};
  EXPECT_TRUE(same_look(rect, {}, DrawRect{.area = {0, 0, 10, 10}, .opacity = 0.501}, {}));
  EXPECT_FALSE(same_look(rect, {}, DrawRect{.area = {0, 0, 10, 10}, .opacity = 0.51}, {}));
  EXPECT_FALSE(same_look(rect, {}, DrawRect{.area = {0, 0, 10, 10}, .colour = {1, 2, 3}, .opacity = 0.5}, {}));
  EXPECT_FALSE(same_look(rect, {}, DrawPicture{.centre = {5, 5}, .size = {10, 10}, .opacity = 0.5}, {}));

  const DrawList one{.letters = "HEALTHPOWER"};
  const DrawList other{.letters = "POWER"};
  EXPECT_TRUE(same_look(DrawText{.offset = 6, .length = 5}, one, DrawText{.length = 5}, other));
  EXPECT_FALSE(same_look(DrawText{.length = 5}, one, DrawText{.length = 5}, other));
}

TEST(MergeAreas, LeavesNoOverlapAndFewAreas) {
  EXPECT_THAT(merge_areas({{0, 0, 10, 10}, {5, 5, 10, 10}, {100, 100, 1, 1}, {0, 0, 0, 5}}, 4),
              ElementsAre(Rect{0, 0, 15, 15}, Rect{100, 100, 1, 1}));
  // Joining two makes one that overlaps an area already passed.
  EXPECT_THAT(merge_areas({{15, 0, 10, 10}, {0, 0, 10, 10}, {8, 0, 8, 1}}, 4), ElementsAre(Rect{0, 0, 25, 10}));
  // Past the most, the nearest two are joined.
  EXPECT_THAT(merge_areas({{0, 0, 10, 10}, {300, 0, 10, 10}, {20, 0, 10, 10}}, 2),
              ElementsAre(Rect{0, 0, 30, 10}, Rect{300, 0, 10, 10}));
}

class Planner : public testing::Test {
 protected:
  const std::vector<Rect>& plan(const std::vector<DrawCommand>& commands, const PixelGrid& on = grid) {
    list = list_of(commands);
    return planner.plan(list, on, measure);
  }

  RepaintPlanner planner;
  DrawList list;
  const DrawPicture backdrop{.sheet = "sand", .centre = {200, 300}, .size = {400, 600}};
  const DrawRect pulse{.area = {10, 10, 20, 20}, .opacity = 0.2};
  const DrawRect bar{.area = {300, 550, 50, 10}};
};

TEST_F(Planner, PaintsEverythingFirstAndWhenTheGridChanges) {
  EXPECT_THAT(plan({backdrop, pulse}), ElementsAre(Rect{0, 0, 800, 1200}));
  EXPECT_TRUE(planner.whole());
  EXPECT_THAT(plan({backdrop, pulse}), IsEmpty());
  EXPECT_FALSE(planner.whole());

  const PixelGrid larger{.scale = {3, 3}, .screen = {0, 0, 1200, 1800}, .margin = 0};
  EXPECT_THAT(plan({backdrop, pulse}, larger), ElementsAre(Rect{0, 0, 1200, 1800}));
  EXPECT_THAT(plan({backdrop, pulse}, larger), IsEmpty());
  planner.forget_picture();
  EXPECT_THAT(plan({backdrop, pulse}, larger), ElementsAre(Rect{0, 0, 1200, 1800}));
}

TEST_F(Planner, RepaintsOnlyWhereTheLooksChanged) {
  plan({backdrop, pulse, bar});
  DrawRect fainter = pulse;
  fainter.opacity = 0.2005;  // the same 8 bits
  EXPECT_THAT(plan({backdrop, fainter, bar}), IsEmpty());

  // A pulse at the top and a bar at the bottom are two areas, not the screen between them.
  fainter.opacity = 0.3;
  DrawRect shorter = bar;
  shorter.area.width = 30;
  EXPECT_THAT(plan({backdrop, fainter, shorter}), ElementsAre(Rect{20, 20, 40, 40}, Rect{600, 1100, 100, 20}));
  EXPECT_TRUE(planner.touches(0, {20, 20, 40, 40}));
  EXPECT_TRUE(planner.touches(1, {20, 20, 40, 40}));
  EXPECT_FALSE(planner.touches(2, {20, 20, 40, 40}));

  // Moved: where it was and where it is.
  DrawRect moved = fainter;
  moved.area.x = 200;
  EXPECT_THAT(plan({backdrop, moved, shorter}), ElementsAre(Rect{400, 20, 40, 40}, Rect{20, 20, 40, 40}));
}

TEST_F(Planner, FindsWhatCameAndWentAmongTheSame) {
  std::vector<DrawCommand> commands{backdrop, pulse, bar};
  for (int n = 0; n < 30; ++n) commands.push_back(DrawRect{.area = {100.0 + n, 400, 1, 1}});
  plan(commands);

  // A notice put in before the pulse; the bar taken out behind it; the rest only shifted along the list.
  std::vector<DrawCommand> changed = commands;
  changed.erase(changed.begin() + 2);
  changed.insert(changed.begin() + 1, DrawRect{.area = {100, 200, 10, 10}});
  EXPECT_THAT(plan(changed), ElementsAre(Rect{200, 400, 20, 20}, Rect{600, 1100, 100, 20}));
  EXPECT_FALSE(planner.touches(2, {200, 400, 20, 20}));

  // A text that comes is laid out: four letters, twenty units, and half its size all round.
  DrawList with_text = list_of(changed);
  with_text.letters = "NEWS";
  with_text.commands.push_back(DrawText{.length = 4, .at = {100, 200}, .font = {.size = 10}});
  EXPECT_THAT(planner.plan(with_text, grid, measure), ElementsAre(Rect{190, 390, 60, 40}));
}

}  // namespace
}  // namespace orvane
