/*
 * Turns texts, pictures and shapes into commands on a draw list, in the order of the calls. What
 * has no opacity is left out, and no command gets more than 1. Letters go into one buffer that the
 * list owns, and a text command holds only their place and length.
 */
#include "ui/drawing.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// On near-black a text at a fifth of its strength cannot be read. This lifts the faint ones and keeps their order.
double legible(double opacity) {
  // The root lifts 0.04 to 0.2 and 0.25 to 0.5, while 1 stays 1.
  return std::sqrt(std::min(opacity, 1.0));
}

// A shadow as bright as its text would smear it.
Colour darkened(Colour colour) {
  const auto third = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel / 3); };
  return {third(colour.red), third(colour.green), third(colour.blue)};
}

}  // namespace

void draw_text(DrawList& list, std::string_view text, Vec at, const TextStyle& style) {
  if (text.empty() || style.opacity <= 0) return;
  const auto copy = [&](Vec position, Colour colour) {
    list.commands.emplace_back(DrawText{list.letters.size(), text.size(), position, style.font, style.align, style.wrap,
                                        style.line_height, style.room, colour, legible(style.opacity)});
  };
  if (const std::optional<Shadow>& shadow = style.shadow) {
    // A shadow with no offset lies right under its text and cannot smear it, so it keeps its full
    // colour.
    const bool covered = shadow->offset.x == 0 && shadow->offset.y == 0;
    copy(at + shadow->offset, covered ? shadow->colour : darkened(shadow->colour));
  }
  copy(at, style.colour);
  // The letters are added last because both copies take the buffer's size as their starting point.
  // Added earlier, they would leave the commands pointing past them.
  list.letters += text;
}

void draw_picture(DrawList& list, const Sheet& sheet, Vec centre, const PictureStyle& style) {
  if (style.opacity <= 0) return;
  const Vec size{sheet.size.x * style.scale.x, sheet.size.y * style.scale.y};
  list.commands.emplace_back(
      DrawPicture{sheet.name, style.frame, centre, size, style.angle, style.tint, std::min(style.opacity, 1.0)});
}

void draw_rect(DrawList& list, Rect area, Colour colour, double opacity) {
  if (opacity <= 0 || area.width <= 0 || area.height <= 0) return;
  list.commands.emplace_back(DrawRect{area, colour, std::min(opacity, 1.0)});
}

void draw_plate(DrawList& list, Rect area, double opacity, Colour colour) {
  if (opacity <= 0) return;
  // An opacity of 0.04 gives 0.08 here, and 1 gives 0.4, so a plate never hides what is behind it.
  const double strength = 0.4 * legible(opacity);
  draw_rect(list, area, colour, strength);
  draw_rect(list, {area.x, area.y, area.width, 1}, colour, strength);
  draw_rect(list, {area.x, area.y + area.height - 1, area.width, 1}, colours::black, 0.5);
}

void draw_line(DrawList& list, Vec from, Vec to, double width, Colour colour, double opacity) {
  if (opacity > 0) list.commands.emplace_back(DrawLine{from, to, width, colour, std::min(opacity, 1.0)});
}

}  // namespace orvane
