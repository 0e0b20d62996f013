// The real game on the headless platform, played frame by frame. For orvane-drive, the tests and the benchmarks.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "platform/headless/headless_platform.h"

namespace orvane {

struct DrawnText {
  std::string text;
  Vec at;
};

class HeadlessGame {
 public:
  // The title screen is open. A second game on the same files is the program started again.
  HeadlessGame(Files& files, const Settings& settings, int day = 1)
      : platform(files, day), app(platform, settings), game(app.game), state(game.state) {}

  void frames(int count);
  // None of these adds a waiting frame.
  void key(Key key);
  void click(Vec at) { hold(at, 1); }
  void hold(Vec at, int count);

  void open(ScreenId screen);
  // Runs a routine as an event handler would, then carries out the screen change that it asked for.
  void call(const std::function<void(Game&)>& routine);

  ScreenId screen() const { return game.stage.screen(); }
  // One entry for each copy drawn.
  std::vector<DrawnText> texts() const;

  HeadlessPlatform platform;
  App app;
  Game& game;
  GameState& state;
};

}  // namespace orvane
