#include "platform/sdl/typesetter.h"

#include <cmath>

namespace orvane {
namespace {

// So large that rounding to pixels no longer shows in a width.
constexpr double measuring_size = 400;

// Sizes are asked for in whole points; at this resolution a point is an eighth of a pixel.
constexpr int dots_per_inch = 9;
constexpr int points_per_pixel = 72 / dots_per_inch;

}  // namespace

Typesetter::Library::Library() {
  if (TTF_Init() != 0) fail("cannot start the font library");
}

Typesetter::Typesetter(std::string assets) : assets_(std::move(assets)) {}

TTF_Font* Typesetter::open(std::string_view face, double pixels) {
  const int points = static_cast<int>(std::lround(std::fmax(pixels, 1) * points_per_pixel));
  auto& font = fonts_[{face, points}];
  if (!font) {
    const std::string path = assets_ + font_file(face);
    font.reset(TTF_OpenFontDPI(path.c_str(), points, dots_per_inch, dots_per_inch));
    if (!font) fail("cannot load " + path);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
  }
  return font.get();
}

double Typesetter::width(const Font& font, std::string_view line) {
  int pixels = 0;
  TTF_SizeUTF8(open(font.face, measuring_size), std::string(line).c_str(), &pixels, nullptr);
  return pixels * font.size / measuring_size;
}

std::vector<TextLine> Typesetter::lines(const DrawText& style, std::string_view text) {
  return lay_out(style, text, [this](const Font& font, std::string_view line) { return width(font, line); });
}

Typesetter::Raster Typesetter::rasterise(const Font& font, std::string_view line, double pixels_per_unit) {
  TTF_Font* sized = open(font.face, font.size * pixels_per_unit);
  return {OwnedSurface(TTF_RenderUTF8_Blended(sized, std::string(line).c_str(), {255, 255, 255, 255})),
          TTF_FontAscent(sized)};
}

}  // namespace orvane
