#include "platform/repaint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane {

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "{" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "}";
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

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
  // The painters draw a line of negative width as wide as its positive.
  EXPECT_EQ(extent_of(DrawLine{.from = {10, 10}, .to = {30, 10}, .width = -4}, {}, measure), (Rect{10, 8, 20, 4}));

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
  // So many that weighing them would cost more than painting their box.
  std::vector<Rect> scattered;
  for (int n = 0; n < 100; ++n) scattered.push_back({n * 20.0, n * 10.0, 5, 5});
  EXPECT_THAT(merge_areas(scattered, 4), ElementsAre(Rect{0, 0, 1985, 995}));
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

TEST_F(Planner, TakesUnitsToPixelsAcrossAndDownApartAndClipsToTheScreen) {
  // As the browser's canvas lies: another scale down than across, and the margin for antialiasing.
  const PixelGrid canvas{.scale = {1.5, 2.25}, .screen = {0, 0, 600, 1350}, .margin = 2};
  const std::vector<DrawCommand> before{backdrop, pulse};
  struct Case {
    DrawRect changed;
    std::vector<Rect> areas;
  };
  const Case cases[] = {
      // 15 to 45 across and 22.5 to 67.5 down, widened to whole pixels and by the margin
      {{.area = {10, 10, 20, 20}}, {{13, 20, 34, 50}}},
      // reaching past every edge; only the screen is painted
      {{.area = {-10, -10, 30, 30}}, {{0, 0, 32, 47}}},
      {{.area = {390, 590, 30, 30}}, {{583, 1325, 17, 25}}},
      // wholly off the screen: nothing to paint
      {{.area = {500, 100, 30, 30}}, {}},
  };
  for (const Case& each : cases) {
    plan(before, canvas);
    std::vector<DrawCommand> after = before;
    after.push_back(each.changed);
    EXPECT_EQ(plan(after, canvas), each.areas) << each.changed.area.x << ", " << each.changed.area.y;
  }
}

TEST_F(Planner, SeesAChangeOfOrderAmongCommandsThatLookAlike) {
  // Two that overlap change places: which lies on top changed, though each looks as it did.
  const DrawRect red{.area = {100, 100, 20, 20}, .colour = {200, 0, 0}};
  const DrawRect blue{.area = {110, 110, 20, 20}, .colour = {0, 0, 200}};
  plan({backdrop, red, blue, bar});
  EXPECT_THAT(plan({backdrop, blue, red, bar}), Not(IsEmpty()));
  for (const Rect& area : planner.plan(list, grid, measure)) EXPECT_TRUE(area.x >= 200 && area.x + area.width <= 260);

  // Many that look the same, and one of another look moved among them: only it and what it stood over.
  std::vector<DrawCommand> dots(6, DrawRect{.area = {50, 50, 4, 4}});
  dots.insert(dots.begin(), backdrop);
  std::vector<DrawCommand> moved = dots;
  dots.insert(dots.begin() + 3, red);
  moved.insert(moved.begin() + 5, red);
  plan(dots);
  EXPECT_THAT(plan(moved), ElementsAre(Rect{200, 200, 40, 40}));
}

TEST_F(Planner, TakesALongChangeAsChangedThroughout) {
  // Too many pairs to weigh: every command between the same beginning and end is painted anew, in one box.
  std::vector<DrawCommand> many;
  for (int n = 0; n < 600; ++n) many.push_back(DrawRect{.area = {n % 40 * 10.0, n / 40 * 10.0, 5, 5}});
  plan(many);
  std::vector<DrawCommand> changed = many;
  changed.front() = pulse;
  changed.back() = bar;
  EXPECT_THAT(plan(changed), ElementsAre(Rect{0, 0, 790, 1120}));
}

TEST_F(Planner, RepaintsAPictureThatTurnsWhereverItReaches) {
  DrawPicture sign{.sheet = "sign", .centre = {200, 300}, .size = {100, 20}};
  plan({backdrop, sign});
  sign.angle = 90;  // from 100 by 20 to 20 by 100
  EXPECT_THAT(plan({backdrop, sign}), ElementsAre(Rect{300, 500, 200, 200}));
  sign.angle = 45;  // both sides at once: 120 / sqrt(2), some 84.9 units
  EXPECT_THAT(plan({backdrop, sign}), ElementsAre(Rect{315, 500, 170, 200}));
}

}  // namespace
}  // namespace orvane
