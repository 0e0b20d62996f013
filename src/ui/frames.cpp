#include "ui/frames.h"

namespace orvane {

void draw_in_frame(DrawList& list, std::string_view value, Vec at, double width, const TextStyle& style,
                   std::string_view frame) {
  // The frame's blanks must be as wide as its value, which only the fixed-width face makes them.
  constexpr TextStyle brackets{.font = {fonts::keyboard.face, 13.4}, .shadow = std::nullopt, .opacity = 0.15};
  draw_text(list, frame, at, brackets.within(width));
  draw_text(list, value, at + Vec{width / 2, 0}, style.aligned(Align::centre).within(width - 14));
}

}  // namespace orvane
