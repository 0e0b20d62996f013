// Breaks a text into placed lines, the same way for every backend.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/draw.h"

namespace orvane {

struct TextLine {
  std::string_view text;
  Rect box;  // narrower than the letters when the line was squeezed into its room
};

// The width of one line in screen units.
using MeasureText = std::function<double(const Font&, std::string_view)>;

std::vector<TextLine> lay_out(const DrawText& style, std::string_view text, const MeasureText& measure);

}  // namespace orvane
