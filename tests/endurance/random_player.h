// A player who presses anything, and an eye on what must always hold while he does.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "support/test_game.h"

namespace orvane {

#ifdef __SANITIZE_ADDRESS__
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

class RandomPlayer {
 public:
  explicit RandomPlayer(Settings settings, MemoryFiles files = {});

  // Plays about this many frames. Stops at the first thing that is wrong, and says what it is.
  testing::AssertionResult play(int frames);

  // Presses CONTINUE on the title, if it is offered.
  bool continue_game();

  TestGame& run() { return *run_; }

  bool expects_sound_state = true;  // a damaged save need only be playable
  std::set<ScreenId> screens_seen;
  std::set<std::pair<std::string_view, int>> pictures_seen;
  int actions_taken = 0;                       // presses that some button accepted
  std::function<void(const DrawList&)> watch;  // sees every frame's draw list

 private:
  void act();
  void frame(const Input& input);

  Settings settings_;
  std::unique_ptr<TestGame> run_;
  Random whim_;
  int frames_played_ = 0;
  int frames_locked_ = 0;
  std::string fault_;
};

}  // namespace orvane
