// The whole game as a function: input goes in, a draw list comes out. A backend calls it 60 times a second.
#pragma once

#include "advertising/stand_in.h"
#include "core/game.h"

namespace orvane {

class App {
 public:
  // Opens the title screen.
  App(Platform& platform, const Settings& settings);

  const DrawList& frame(const Input& input);
  const DrawList& draw_list() const { return draw_list_; }

  StandInAdvertising advertising;
  Game game;

 private:
  DrawList draw_list_;
};

}  // namespace orvane
