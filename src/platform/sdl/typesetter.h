// The fonts: measuring lines and rasterising them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <SDL_ttf.h>

#include "platform/sdl/sdl_support.h"
#include "platform/text_layout.h"

namespace orvane {

class Typesetter {
 public:
  explicit Typesetter(std::string assets);

  // In screen units, and the same at every window size.
  double width(const Font& font, std::string_view line);
  std::vector<TextLine> lines(const DrawText& style, std::string_view text);

  struct Raster {
    OwnedSurface surface;  // white letters; null for a line without any
    int baseline = 0;
  };
  Raster rasterise(const Font& font, std::string_view line, double pixels_per_unit);

  // After the window's size has changed.
  void forget_fonts() { fonts_.clear(); }

 private:
  TTF_Font* open(std::string_view face, double pixels);

  struct Library {
    Library();
    ~Library() { TTF_Quit(); }
  } library_;
  std::string assets_;
  std::map<std::pair<std::string_view, int>, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

}  // namespace orvane
