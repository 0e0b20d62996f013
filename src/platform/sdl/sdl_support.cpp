/*
 * Finds the game's assets and the player's save directory, and turns SDL's failures into
 * exceptions that carry its error text. Both directories end in a separator, so a file's name can
 * be appended directly.
 */
#include "platform/sdl/sdl_support.h"

#include <filesystem>
#include <stdexcept>

namespace orvane {

void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

std::string assets_directory() {
  const Owned<char, SDL_free> base(SDL_GetBasePath());
  if (!base) fail("cannot tell where the program lies");
  // The first candidate that holds a `pictures` directory wins, so assets beside the program come
  // before shared ones.
  for (const char* relative : {"assets/", "../share/orvane/assets/"}) {
    std::string directory = base.get() + std::string(relative);
    if (std::filesystem::is_directory(directory + "pictures")) return directory;
  }
  throw std::runtime_error("the game's assets are missing from " + std::string(base.get()) + "assets");
}

std::string user_data_directory() {
  const Owned<char, SDL_free> directory(SDL_GetPrefPath("", "orvane"));
  if (!directory) fail("there is no directory for the save files; name one with --save-dir");
  return directory.get();
}

}  // namespace orvane
