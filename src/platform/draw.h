// What a frame puts out: a list of draw commands, back to front, that a backend plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace orvane {

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  friend constexpr bool operator==(Colour, Colour) = default;
};

inline constexpr Colour background_colour{0x0b, 0x09, 0x04};

// A set of pictures of one size.
struct Sheet {
  std::string_view name;
  Vec size;
  int frames = 1;
};

struct Font {
  std::string_view face;
  double size = 0;

  // How far below the top of a line its letters stand.
  constexpr double baseline() const { return size * 0.85; }

  friend bool operator==(const Font&, const Font&) = default;
};

enum class Align { left, centre, right };

struct DrawPicture {
  std::string_view sheet;
  int frame = 0;
  Vec centre;
  Vec size;          // a negative side mirrors the picture
  double angle = 0;  // degrees, clockwise
  Colour tint;
  double opacity = 1;

  friend bool operator==(const DrawPicture&, const DrawPicture&) = default;
};

struct DrawRect {
  Rect area;
  Colour colour;
  double opacity = 1;

  friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

struct DrawLine {
  Vec from;
  Vec to;
  double width = 1;
  Colour colour;
  double opacity = 1;

  friend bool operator==(const DrawLine&, const DrawLine&) = default;
};

struct DrawText {
  std::size_t offset = 0;  // into DrawList::letters
  std::size_t length = 0;
  Vec at;  // the top of the first line
  Font font;
  Align align = Align::left;
  double wrap = 0;  // break lines at this width; 0 for never
  double line_height = 0;
  double room = 0;  // narrow a line that is wider than this; 0 for never
  Colour colour;
  double opacity = 1;

  friend bool operator==(const DrawText&, const DrawText&) = default;
};

using DrawCommand = std::variant<DrawPicture, DrawRect, DrawLine, DrawText>;

struct DrawList {
  std::vector<DrawCommand> commands;
  std::string letters;  // all texts end to end, so that a frame allocates nothing for them

  std::string_view text_of(const DrawText& text) const {
    return std::string_view(letters).substr(text.offset, text.length);
  }

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

// Where the baked files lie, relative to the assets folder.
inline std::string picture_file(std::string_view sheet, int frame) {
  return "pictures/" + std::string(sheet) + "/" + std::to_string(frame) + ".webp";
}
inline std::string font_file(std::string_view face) {
  return "fonts/" + std::string(face) + ".woff";
}

}  // namespace orvane
