// What changed from one frame's draw list to the next, so that a backend paints anew only that part of the picture
// it keeps. Both backends plan the same way and differ only in how they paint.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/draw.h"
#include "platform/text_layout.h"

namespace orvane {

// The 8 bits of opacity that a backend blends with: two opacities with the same value draw the same pixels.
std::uint8_t alpha_of(double opacity);

// Where a command can leave paint, in screen units; empty for one that draws nothing. A text is laid out as the
// painters lay it out, and given room for letters that reach past their line.
Rect extent_of(const DrawCommand& command, const DrawList& list, const MeasureText& measure);

// Whether two commands put out the same pixels.
bool same_look(const DrawCommand& a, const DrawList& a_list, const DrawCommand& b, const DrawList& b_list);

// How screen units lie on the pixels of the kept picture.
struct PixelGrid {
  Vec scale;       // pixels for a unit, across and down
  Rect screen;     // the whole screen, in whole pixels
  int margin = 2;  // what antialiasing and filtering may spill past a shape's edge

  friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
};

// Joins rectangles that overlap until none do; while more than `most` are left, the two whose union wastes the
// least become one. So many that weighing them would cost more than painting become their bounding box.
std::vector<Rect> merge_areas(std::vector<Rect> areas, std::size_t most);

class RepaintPlanner {
 public:
  // The areas of the kept picture, in whole pixels and apart from each other, that must be painted anew for it to
  // show `list`: none when the list looks as the last one did; the whole screen at first, after forget_picture(),
  // or when the grid has changed.
  const std::vector<Rect>& plan(const DrawList& list, const PixelGrid& grid, const MeasureText& measure);

  // Paints the plan, area by area: `begin_area` clips to an area and fills it with the background, then
  // `paint_command` paints each command of the planned list that reaches into it, by its index and in the list's
  // order, and `end_area` lifts the clip.
  void paint_areas(const std::function<void(const Rect& area)>& begin_area,
                   const std::function<void(std::size_t index)>& paint_command,
                   const std::function<void()>& end_area = {}) const;

  // Whether the command of the planned list at `index` reaches into an area.
  bool touches(std::size_t index, const Rect& area) const;
  // Whether the plan is the whole screen, so that what lies around it must be painted too.
  bool whole() const { return whole_; }

  // After the kept picture was lost, or when something outside the list changes what a command looks like.
  void forget_picture() { forgotten_ = true; }

 private:
  Rect to_pixels(const Rect& units) const;
  // For each command of `list`, the number of the same-looking command of the last list that it stands for, or
  // -1. The pairs keep their order, so where only paired commands lie, both lists paint the same.
  void pair_with_last(const DrawList& list);

  DrawList last_;
  std::vector<Rect> last_pixels_;  // where each command of the last list reaches
  std::vector<Rect> pixels_;
  std::vector<int> partner_;
  std::vector<bool> last_paired_;
  std::vector<std::uint16_t> common_;
  std::vector<Rect> changes_;
  std::vector<Rect> areas_;
  PixelGrid grid_;
  bool forgotten_ = true;
  bool whole_ = true;
};

}  // namespace orvane
