/*
 * Checks the asset directory against the program's tables: each picture frame, weapon, sound and
 * font must have its file, and no two card pictures may have the same bytes.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "core/sounds.h"
#include "explore/card_pictures.h"
#include "items/catalogue.h"
#include "platform/sdl/sdl_support.h"
#include "ui/pictures.h"
#include "ui/style.h"

namespace orvane {
namespace {

// The cards' own pictures are checked with their lookup.
TEST(BakedFiles, EveryFrameSoundAndFontOfTheTablesIsThere) {
  std::vector<std::string> files;
  for (const Sheet& sheet : pictures::all) {
    for (int frame = 0; frame < sheet.frames; ++frame) files.push_back(picture_file(sheet.name, frame));
  }
  for (const Weapon& weapon : weapons()) {
    // A weapon without a picture makes value() throw, which fails the test before any file is
    // looked up.
    files.push_back(picture_file(pictures::weapon.name, picture_of(weapon.id).value().number));
  }
  for (const Sound sound : all_sounds) files.push_back(sound_file(sound));
  for (const Font& font : fonts::all) files.push_back(font_file(font.face));
  // The names are gathered first and checked with EXPECT, so one run reports all the missing
  // files.
  for (const std::string& file : files) EXPECT_TRUE(std::filesystem::exists(assets_directory() + file)) << file;
}

TEST(BakedFiles, NoTwoCardsAreAlike) {
  // Keyed by the whole content: a duplicate is not inserted, and the entry found instead names its
  // twin.
  std::map<std::string, std::filesystem::path> seen;
  for (const auto& file : std::filesystem::directory_iterator(assets_directory() + "pictures/card")) {
    std::ostringstream content;
    content << std::ifstream(file.path(), std::ios::binary).rdbuf();
    const auto [first, is_new] = seen.emplace(content.str(), file.path());
    EXPECT_TRUE(is_new) << file.path() << " is " << first->second;
  }
  // Without this, an empty directory would pass.
  EXPECT_GT(seen.size(), 400);
}

}  // namespace
}  // namespace orvane
