// The pictures that the browser keeps first for a start, src/app/web/start-pictures.txt, against those that the title
// really draws: a picture missing from the list leaves an offline start on a short quota without it.
#include <fstream>
#include <set>
#include <string>

#include "engine/storage.h"
#include "support/test_game.h"

namespace orvane {
namespace {

std::set<std::string> listed_start_pictures() {
  std::ifstream list(ORVANE_SOURCE_DIR "/src/app/web/start-pictures.txt");
  std::set<std::string> sheets;
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && !line.starts_with('#')) sheets.insert(line);
  }
  return sheets;
}

// Every picture that the title draws in its first seconds, under a desktop's pointer, with the screen's flicker on and
// the save news up, or, on saves that another copy holds, the title that says so.
std::set<std::string> title_pictures(Build build, bool saves_in_use) {
  MemoryFiles files;
  files.in_use = saves_in_use;
  TestGame game({.platform = build}, files);
  game.state.screenflicker_state = true;
  game.game.storage.news().push_back({.news = StorageNews::cannot_save, .file = "savegame"});
  std::set<std::string> drawn;
  for (int frame = 0; frame < 300; ++frame) {
    game.app.frame({.pointer = {200, 300}, .hovering = true});
    // A build that plays by itself leaves the title.
    if (game.screen() != ScreenId::start_game) break;
    for (const DrawCommand& command : game.app.draw_list().commands) {
      if (const auto* picture = std::get_if<DrawPicture>(&command)) drawn.insert(std::string(picture->sheet));
    }
  }
  return drawn;
}

TEST(StartPictures, NameEveryPictureThatTheTitleDraws) {
  const std::set<std::string> listed = listed_start_pictures();
  ASSERT_FALSE(listed.empty());
  for (std::size_t build = 0; build < std::size(build_names); ++build) {
    for (const bool saves_in_use : {false, true}) {
      for (const std::string& sheet : title_pictures(static_cast<Build>(build), saves_in_use)) {
        EXPECT_TRUE(listed.contains(sheet))
            << build_names[build] << (saves_in_use ? ", saves in use" : "") << ": " << sheet;
      }
    }
  }
}

}  // namespace
}  // namespace orvane
