#include "platform/desktop/player_environment.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#ifdef __linux__
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace orvane {
namespace {

// What changes on a quiet screen is small, and many threads spend more on meeting than on painting it: on fifteen
// cores, four take a sixth less of the processor for the same frames, and still paint a whole window anew in well
// under a frame.
constexpr int most_rasteriser_threads = 4;

unsigned cores() {
#ifdef __linux__
  cpu_set_t usable;
  if (sched_getaffinity(0, sizeof usable, &usable) == 0) return static_cast<unsigned>(CPU_COUNT(&usable));
#endif
  return std::thread::hardware_concurrency();
}

std::vector<char*> pointers_to(const std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::optional<int> rasteriser_threads(const char* players_count, unsigned cores) {
  if (players_count != nullptr || cores == 0) return std::nullopt;
  return std::min(most_rasteriser_threads, static_cast<int>(cores));
}

std::vector<std::string> leave_rasteriser_threads() {
  std::vector<std::string> players;
#ifdef __linux__
  for (char** variable = environ; *variable != nullptr; ++variable) players.emplace_back(*variable);
  if (const std::optional<int> count = rasteriser_threads(std::getenv("LP_NUM_THREADS"), cores())) {
    setenv("LP_NUM_THREADS", std::to_string(*count).c_str(), 0);
  }
#endif
  return players;
}

bool start_program(const std::vector<std::string>& words, const std::vector<std::string>& environment) {
#ifdef __linux__
  std::vector<char*> arguments = pointers_to(words);
  std::vector<char*> variables = pointers_to(environment);
  // The program gets none of the game's files: not its fonts and sounds, which SDL's libraries open without
  // closing them on exec, nor whatever the game itself was given.
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  pid_t started = 0;
  const bool spawned = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0 &&
                       posix_spawnp(&started, arguments[0], &actions, nullptr, arguments.data(), variables.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return false;
  // Waited for aside, so that it leaves no zombie behind and the game does not wait for it.
  std::thread([started] { waitpid(started, nullptr, 0); }).detach();
  return true;
#else
  static_cast<void>(words);
  static_cast<void>(environment);
  return false;
#endif
}

}  // namespace orvane
