// Points and rectangles in screen units: 400 by 600, origin at the top left.
#pragma once

namespace orvane {

struct Vec {
  double x = 0;
  double y = 0;

  friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Vec, Vec) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Vec centre() const { return {x + width / 2, y + height / 2}; }
  // Left and top edges count as inside, right and bottom ones do not, so rectangles laid side by
  // side never share a point: whole_screen holds x = 0 but not x = 400. A width or height of zero
  // or less holds nothing.
  constexpr bool contains(Vec point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Takes the middle instead of the corner: centre {200, 300} with size {100, 40} gives {150, 280,
// 100, 40}.
constexpr Rect centred(Vec centre, Vec size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

inline constexpr Rect whole_screen{0, 0, 400, 600};
inline constexpr Vec screen_centre = whole_screen.centre();

}  // namespace orvane
