// Putting texts, pictures, plates and lines on a draw list.
#pragma once

#include <optional>
#include <string_view>

#include "platform/draw.h"
#include "ui/style.h"

namespace orvane {

struct Shadow {
  Colour colour = colours::olive;
  Vec offset = {1, 1};
};

struct TextStyle {
  Font font = fonts::description;
  Align align = Align::left;
  Colour colour = colours::yellow;
  std::optional<Shadow> shadow = Shadow{};  // a copy drawn first
  double opacity = 0.5;
  double wrap = 0;  // break lines at this width
  double line_height = 19;
  double room = 0;  // narrow a line that would be wider than this

  template <typename T>
  constexpr TextStyle with(T TextStyle::*member, T value) const {
    TextStyle changed = *this;
    changed.*member = value;
    return changed;
  }
  constexpr TextStyle aligned(Align other) const { return with(&TextStyle::align, other); }
  constexpr TextStyle coloured(Colour other) const { return with(&TextStyle::colour, other); }
  constexpr TextStyle at_opacity(double other) const { return with(&TextStyle::opacity, other); }
  constexpr TextStyle within(double width) const { return with(&TextStyle::room, width); }
};

// `at` is the top of the first line, at its left end, middle or right end.
void draw_text(DrawList& list, std::string_view text, Vec at, const TextStyle& style);

struct PictureStyle {
  int frame = 0;
  double opacity = 1;
  Vec scale = {1, 1};  // a negative side mirrors
  double angle = 0;
  Colour tint = colours::white;
};

void draw_picture(DrawList& list, const Sheet& sheet, Vec centre, const PictureStyle& style = {});

void draw_rect(DrawList& list, Rect area, Colour colour, double opacity);

// The face of a button: a faint rectangle with a rim, visible even at a few percent.
void draw_plate(DrawList& list, Rect area, double opacity, Colour colour = colours::plate);

void draw_line(DrawList& list, Vec from, Vec to, double width, Colour colour, double opacity);

}  // namespace orvane
