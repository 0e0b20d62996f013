// Ownership of SDL's objects, and where the game's files are.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

namespace orvane {

template <auto Destroy>
struct Destroyer {
  template <typename T>
  void operator()(T* object) const {
    Destroy(object);
  }
};

template <typename T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// Throws "what: SDL's own reason".
[[noreturn]] void fail(const std::string& what);

// Both end in a slash. The assets lie beside the executable, or under share/ when it is installed.
std::string assets_directory();
std::string user_data_directory();

}  // namespace orvane
