// A value between faint square brackets.
#pragma once

#include <string_view>

#include "ui/drawing.h"

namespace orvane {

inline constexpr std::string_view value_frame = "[     ]";

// `at` is the top of the left bracket. The value stands in the middle, narrowed if it must be.
void draw_in_frame(DrawList& list, std::string_view value, Vec at, double width, const TextStyle& style,
                   std::string_view frame = value_frame);

}  // namespace orvane
