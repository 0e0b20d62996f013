// The grid of the merchant screen, and the style of its texts.
#pragma once

#include "ui/drawing.h"

namespace orvane::merchant_layout {

inline constexpr double buy_column = 40;
inline constexpr double damage_column = 250;
inline constexpr double sell_column = 360;

inline constexpr Vec currency_at{80, 140};

// The top of a row's texts.
constexpr double row_y(int row) {
  return 220 + 40 * (row - 1);
}

constexpr Rect row_button(double column, int row) {
  return centred({column, row_y(row) + 8}, {64, 36});
}

constexpr TextStyle plain(Align align, double opacity) {
  return {.font = fonts::description_small, .align = align, .shadow = std::nullopt, .opacity = opacity};
}

constexpr TextStyle shadowed(Align align, double opacity, Vec offset = {0, 0}, Colour under = colours::olive) {
  return {.font = fonts::description_small, .align = align, .shadow = Shadow{under, offset}, .opacity = opacity};
}

constexpr TextStyle heading(Align align) {
  return shadowed(align, 0.4, {0, 1});
}

}  // namespace orvane::merchant_layout
