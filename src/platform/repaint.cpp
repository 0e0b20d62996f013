/*
 * Finds what differs between two draw lists and turns it into a few pixel rectangles to paint
 * anew. plan() pairs the new list's commands with like ones of the last list, takes the reach of
 * those left over on either side, and merges these into areas; paint_areas() then goes through the
 * list once for each area. The planner carries the last list and its commands' pixel rectangles
 * from one call to the next. So plan() must come before paint_areas() and touches(), whose indices
 * refer to the list planned last.
 */
#include "platform/repaint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>
#include <type_traits>
#include <variant>

namespace orvane {
namespace {

// Letters overhang their line, and a rasterised line may come out a few pixels wider than measured.
constexpr double text_overhang = 0.5;  // of the font's size, on every side
// Beyond this many pairs of commands to weigh, a changed stretch of the list is taken as changed throughout.
constexpr std::size_t most_weighed = 1 << 18;
// paint_areas() walks the whole list once for each area, so a partial plan is held to a few.
constexpr std::size_t most_areas = 4;
// Weighing every pair of areas grows with the cube of their number; past this many, one box is cheaper.
constexpr std::size_t most_weighed_areas = 32;

// A negative size counts as empty too, which is why the extents below turn negative sizes positive
// first.
bool is_empty(const Rect& rect) {
  return rect.width <= 0 || rect.height <= 0;
}

// Strict comparisons: rectangles that merely share an edge do not overlap, so {0, 0, 10, 10} and
// {10, 0, 5, 5} stay two areas.
bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// An empty rectangle leaves the other as it is, so a running box can start from Rect{} without
// being stretched to the origin.
Rect bounds(const Rect& a, const Rect& b) {
  if (is_empty(a)) return b;
  if (is_empty(b)) return a;
  const double left = std::min(a.x, b.x);
  const double top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

double area(const Rect& rect) {
  return rect.width * rect.height;
}

// The upright box around a turned picture: 100 by 20 at 90 degrees has cos 0 and sin 1, and so
// takes 20 by 100. The absolute values keep the box positive for any angle and for negative sizes.
Rect extent(const DrawPicture& picture) {
  const double radians = picture.angle * std::numbers::pi / 180;
  const double cos = std::fabs(std::cos(radians));
  const double sin = std::fabs(std::sin(radians));
  const double width = std::fabs(picture.size.x);
  const double height = std::fabs(picture.size.y);
  return centred(picture.centre, {width * cos + height * sin, width * sin + height * cos});
}

Rect extent(const DrawRect& rect) {
  // A canvas fills a rectangle of negative width too, towards the left.
  const Rect& area = rect.area;
  return {std::min(area.x, area.x + area.width), std::min(area.y, area.y + area.height), std::fabs(area.width),
          std::fabs(area.height)};
}

Rect extent(const DrawLine& line) {
  const Vec along = line.to - line.from;
  const double length = std::hypot(along.x, along.y);
  // A line without length has no direction, and the division by length below would fail.
  if (length == 0) return {};
  // The painters draw a line of negative width as wide as its positive.
  const Vec across = Vec{std::fabs(along.y), std::fabs(along.x)} * (std::fabs(line.width) / 2 / length);
  // Half the width lies square to the line, so a steep line grows sideways and a flat one up and
  // down. From {0, 0} to {30, 40} at width 10, length is 50 and across {4, 3}, which gives the box
  // {-4, -3, 38, 46}.
  const Vec least{std::min(line.from.x, line.to.x) - across.x, std::min(line.from.y, line.to.y) - across.y};
  const Vec most{std::max(line.from.x, line.to.x) + across.x, std::max(line.from.y, line.to.y) + across.y};
  return {least.x, least.y, most.x - least.x, most.y - least.y};
}

Rect extent(const DrawText& style, std::string_view text, const MeasureText& measure) {
  Rect box;
  for (const TextLine& line : lay_out(style, text, measure)) box = bounds(box, line.box);
  // Checked before the overhang is added, which would otherwise give a text without any visible
  // line an area of its own.
  if (is_empty(box)) return {};
  const double overhang = style.font.size * text_overhang;
  return {box.x - overhang, box.y - overhang, box.width + 2 * overhang, box.height + 2 * overhang};
}

// The same() overloads leave out opacity, which same_look() compares once for every shape. The
// lists matter only to texts, but all overloads take them so that one visitor can call any.
bool same(const DrawPicture& a, const DrawList& /*a_list*/, const DrawPicture& b, const DrawList& /*b_list*/) {
  return a.sheet == b.sheet && a.frame == b.frame && a.centre == b.centre && a.size == b.size && a.angle == b.angle &&
         a.tint == b.tint;
}
bool same(const DrawRect& a, const DrawList& /*a_list*/, const DrawRect& b, const DrawList& /*b_list*/) {
  return a.area == b.area && a.colour == b.colour;
}
bool same(const DrawLine& a, const DrawList& /*a_list*/, const DrawLine& b, const DrawList& /*b_list*/) {
  return a.from == b.from && a.to == b.to && a.width == b.width && a.colour == b.colour;
}
// The words are read through each command's own list, as the command alone does not hold them.
bool same(const DrawText& a, const DrawList& a_list, const DrawText& b, const DrawList& b_list) {
  return a.at == b.at && a.font == b.font && a.align == b.align && a.wrap == b.wrap && a.line_height == b.line_height &&
         a.room == b.room && a.colour == b.colour && a_list.text_of(a) == b_list.text_of(b);
}

}  // namespace

// Out-of-range opacities are clamped before rounding, so the cast cannot overflow: 0.5 becomes
// 128, and 0.001 becomes 0.
std::uint8_t alpha_of(double opacity) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

Rect extent_of(const DrawCommand& command, const DrawList& list, const MeasureText& measure) {
  return std::visit(
      [&](const auto& shape) {
        // Tested on the rounded value, so a shape too faint to blend reaches nowhere and causes no
        // painting when it comes or goes.
        if (alpha_of(shape.opacity) == 0) return Rect{};
        if constexpr (std::is_same_v<decltype(shape), const DrawText&>) {
          return extent(shape, list.text_of(shape), measure);
        } else {
          return extent(shape);
        }
      },
      command);
}

bool same_look(const DrawCommand& a, const DrawList& a_list, const DrawCommand& b, const DrawList& b_list) {
  // Must come first: std::get below throws if b holds another kind of shape.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& shape) {
        const auto& other = std::get<std::decay_t<decltype(shape)>>(b);
        return alpha_of(shape.opacity) == alpha_of(other.opacity) && same(shape, a_list, other, b_list);
      },
      a);
}

namespace {

// A union can reach over a rectangle already passed, so the passes repeat until one joins nothing.
// After an erase, j-- makes the loop look at the rectangle that slid into the gap.
void merge_overlapping(std::vector<Rect>& areas) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        if (!overlap(areas[i], areas[j])) continue;
        areas[i] = bounds(areas[i], areas[j]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j--));
        merged = true;
      }
    }
  }
}

}  // namespace

std::vector<Rect> merge_areas(std::vector<Rect> areas, std::size_t most) {
  std::erase_if(areas, is_empty);
  if (areas.size() > most_weighed_areas) {
    Rect box;
    for (const Rect& area : areas) box = bounds(box, area);
    return {box};
  }
  merge_overlapping(areas);
  // At least one area is allowed even if `most` is 0, since joining needs a pair.
  while (areas.size() > std::max<std::size_t>(most, 1)) {
    std::size_t first = 0;
    std::size_t second = 1;
    double least_waste = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        // The ground the union covers that neither area needs: {0, 0, 10, 10} and {20, 0, 10, 10}
        // join into 300 with a waste of 100. The areas are apart here, so nothing is subtracted
        // twice.
        const double waste = area(bounds(areas[i], areas[j])) - area(areas[i]) - area(areas[j]);
        if (waste < least_waste) std::tie(first, second, least_waste) = std::tuple(i, j, waste);
      }
    }
    areas[first] = bounds(areas[first], areas[second]);
    // second is always greater than first, so erasing it does not move the union just stored.
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    merge_overlapping(areas);
  }
  return areas;
}

// Rounds outward, adds the margin and cuts to the screen. At scale 2, margin 2 and a screen
// starting at 0, x 10.3 with width 5 spans 20.6 to 30.6, and becomes 18 to 33. What lies wholly
// off the screen comes out empty.
Rect RepaintPlanner::to_pixels(const Rect& units) const {
  if (is_empty(units)) return {};
  const Rect& screen = grid_.screen;
  const double left = std::max(screen.x, std::floor(screen.x + units.x * grid_.scale.x) - grid_.margin);
  const double top = std::max(screen.y, std::floor(screen.y + units.y * grid_.scale.y) - grid_.margin);
  const double right =
      std::min(screen.x + screen.width, std::ceil(screen.x + (units.x + units.width) * grid_.scale.x) + grid_.margin);
  const double bottom =
      std::min(screen.y + screen.height, std::ceil(screen.y + (units.y + units.height) * grid_.scale.y) + grid_.margin);
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

void RepaintPlanner::pair_with_last(const DrawList& list) {
  const std::vector<DrawCommand>& before = last_.commands;
  const std::vector<DrawCommand>& after = list.commands;
  // All begin unpaired, so whatever the steps below leave alone counts as changed.
  partner_.assign(after.size(), -1);
  last_paired_.assign(before.size(), false);
  const auto pair = [&](std::size_t old, std::size_t now) {
    partner_[now] = static_cast<int>(old);
    last_paired_[old] = true;
  };
  const auto alike = [&](std::size_t old, std::size_t now) { return same_look(before[old], last_, after[now], list); };

  // Most frames change little, so the same beginning and end are paired first, and cheaply.
  std::size_t start = 0;
  for (; start < before.size() && start < after.size() && alike(start, start); ++start) pair(start, start);
  std::size_t end_before = before.size();
  std::size_t end_after = after.size();
  // Stopping at start keeps a command from being paired twice: with one A before and two now, the
  // first pair uses up the old A and the new list's second stays unpaired.
  for (; end_before > start && end_after > start && alike(end_before - 1, end_after - 1); --end_before, --end_after) {
    pair(end_before - 1, end_after - 1);
  }

  // Between them, the longest run of alike commands in order, from a table of how long it is from each pair on.
  const std::size_t rows = end_before - start + 1;
  // The extra row and column stay zero and stand for the lists' ends, so the lookups at row + 1
  // and column + 1 need no check. The limit below also keeps the counts well within 16 bits.
  const std::size_t columns = end_after - start + 1;
  if (rows * columns > most_weighed) return;
  common_.assign(rows * columns, 0);
  const auto common = [&](std::size_t row, std::size_t column) -> std::uint16_t& {
    return common_[row * columns + column];
  };
  // Filled from the last pair backwards, as each entry needs those below and to the right of it.
  for (std::size_t row = rows - 1; row-- > 0;) {
    for (std::size_t column = columns - 1; column-- > 0;) {
      common(row, column) = alike(start + row, start + column)
                                ? static_cast<std::uint16_t>(common(row + 1, column + 1) + 1)
                                : std::max(common(row + 1, column), common(row, column + 1));
    }
  }
  // Walks forward, skipping whichever side keeps the longer run, the old command on a tie. For A B
  // turned into B A, it skips the old A and pairs B; A stays unpaired in both lists, so the place
  // where the order changed is painted anew.
  for (std::size_t row = 0, column = 0; row + 1 < rows && column + 1 < columns;) {
    if (alike(start + row, start + column)) {
      pair(start + row++, start + column++);
    } else if (common(row + 1, column) >= common(row, column + 1)) {
      ++row;
    } else {
      ++column;
    }
  }
}

const std::vector<Rect>& RepaintPlanner::plan(const DrawList& list, const PixelGrid& grid, const MeasureText& measure) {
  whole_ = forgotten_ || grid != grid_;
  forgotten_ = false;
  grid_ = grid;
  if (whole_) {
    // With no partners, every rectangle is worked out again, as the old ones may belong to another
    // grid.
    partner_.assign(list.commands.size(), -1);
  } else {
    pair_with_last(list);
  }

  changes_.clear();
  pixels_.resize(list.commands.size());
  for (std::size_t now = 0; now < list.commands.size(); ++now) {
    if (partner_[now] >= 0) {
      // Same look on the same grid means same pixels, which spares measuring unchanged texts
      // again.
      pixels_[now] = last_pixels_[static_cast<std::size_t>(partner_[now])];
    } else {
      pixels_[now] = to_pixels(extent_of(list.commands[now], list, measure));
      changes_.push_back(pixels_[now]);
    }
  }
  if (!whole_) {
    for (std::size_t old = 0; old < last_pixels_.size(); ++old) {
      // What vanished or moved must be wiped where it was, so a moved command adds both its old
      // place and its new one.
      if (!last_paired_[old]) changes_.push_back(last_pixels_[old]);
    }
  }
  areas_ = whole_ ? std::vector<Rect>{grid.screen} : merge_areas(changes_, most_areas);

  last_.commands = list.commands;
  last_.letters = list.letters;
  // From here last_pixels_ describes the list just planned, which touches() and paint_areas() rely
  // on; the swap keeps the other vector's storage for the next frame.
  std::swap(last_pixels_, pixels_);
  return areas_;
}

void RepaintPlanner::paint_areas(const std::function<void(const Rect& area)>& begin_area,
                                 const std::function<void(std::size_t index)>& paint_command,
                                 const std::function<void()>& end_area) const {
  for (const Rect& area : areas_) {
    begin_area(area);
    for (std::size_t index = 0; index < last_pixels_.size(); ++index) {
      // Unchanged commands are painted too where they reach into the area, since its background
      // has just been filled over them.
      if (whole_ || touches(index, area)) paint_command(index);
    }
    // Calling an empty std::function would throw, and the default argument is one.
    if (end_area) end_area();
  }
}

bool RepaintPlanner::touches(std::size_t index, const Rect& area) const {
  const Rect& reach = last_pixels_[index];
  // The emptiness test is needed because overlap() accepts a rectangle of no size that lies inside
  // the area.
  return !is_empty(reach) && overlap(reach, area);
}

}  // namespace orvane
