// The real game, headless and with its files in memory, for a test to play.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drive/headless_game.h"

namespace orvane {

void PrintTo(ScreenId screen, std::ostream* out);

struct OwnFiles {
  MemoryFiles files;
};

class TestGame : public OwnFiles, public HeadlessGame {
 public:
  // Given another game's files, it is the program started again.
  explicit TestGame(Settings settings = {}, MemoryFiles saved = {})
      : OwnFiles{std::move(saved)}, HeadlessGame(files, settings) {}

  // A plain, healthy character with bare hands and ten rations, on the road to the Bunker.
  void give_character();

  // Long enough for a press to act and for the next screen to take input.
  void wait() { frames(16); }
  void enter(ScreenId screen);
  void press(Key key);
  void press(Vec at);

  // Whether the last frame drew exactly this text, and whether this sound has been started.
  bool shows(std::string_view text) const;
  bool heard(Sound sound) const;

  // The texts of the last frame that leave the screen or run into each other, in the real fonts.
  std::vector<std::string> layout_faults() const;
};

// How a text breaks in the real font.
int wrapped_lines(const Font& font, std::string_view text, double wrap);
double text_width(const Font& font, std::string_view text);

}  // namespace orvane
