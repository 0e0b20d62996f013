/*
 * Checks how many threads the game gives the software rasteriser through LP_NUM_THREADS, and that
 * programs it starts do not inherit that choice. leave_rasteriser_threads changes the game's own
 * environment and returns the player's, which start_program then hands on.
 */
#include "platform/desktop/player_environment.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvane {
namespace {

using testing::HasSubstr;
using testing::Not;

// The number of cores counts up to four: 15 give 4, and 2 give 2. A value set by the player, even
// an empty one, leaves no count to set.
TEST(RasteriserThreads, AreFourAtMostAndNoneWhereThePlayerSetACount) {
  const struct {
    const char* players;
    unsigned cores;
    std::optional<int> left;
  } cases[] = {
      {nullptr, 15, 4},           {nullptr, 4, 4},       {nullptr, 2, 2}, {nullptr, 1, 1},
      {nullptr, 0, std::nullopt},  // not known: the rasteriser counts for itself
      {"12", 2, std::nullopt},    {"", 8, std::nullopt},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(rasteriser_threads(each.players, each.cores), each.left)
        << (each.players ? each.players : "unset") << " on " << each.cores << " cores";
  }
}

// What a program started with the player's environment finds in its own.
std::string environment_seen(const std::vector<std::string>& players) {
  const std::filesystem::path folder = testing::TempDir();
  const std::filesystem::path seen = folder / "environment-seen";
  // A file from an earlier call would end the wait below too soon.
  std::filesystem::remove(seen);
  // Written under another name and then moved, so the file appears only once it is complete.
  const std::string command =
      "env > '" + seen.string() + ".part' && mv '" + seen.string() + ".part' '" + seen.string() + "'";
  if (!start_program({"sh", "-c", command}, players)) return "not started";
  // Waits five seconds at most; if the file never comes, the result is an empty string.
  for (int wait = 0; wait < 500 && !std::filesystem::exists(seen); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream file(seen);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(RasteriserThreads, AreTheGamesAloneAndNotThoseOfTheProgramsItStarts) {
  const char* before = std::getenv("LP_NUM_THREADS");
  // Copied, because the text that getenv points to may not outlast the changes made below.
  const std::string kept = before != nullptr ? before : "";
  setenv("ORVANE_PLAYERS_OWN", "yes", 1);

  unsetenv("LP_NUM_THREADS");
  std::vector<std::string> players = leave_rasteriser_threads();
  ASSERT_NE(std::getenv("LP_NUM_THREADS"), nullptr);
  const int count = std::atoi(std::getenv("LP_NUM_THREADS"));
  EXPECT_TRUE(count >= 1 && count <= 4) << count;
  const std::string seen = environment_seen(players);
  EXPECT_THAT(seen, HasSubstr("ORVANE_PLAYERS_OWN=yes\n"));
  EXPECT_THAT(seen, Not(HasSubstr("LP_NUM_THREADS")));

  // A count that the player set is left as it is, and passed on.
  setenv("LP_NUM_THREADS", "7", 1);
  players = leave_rasteriser_threads();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");
  EXPECT_THAT(environment_seen(players), HasSubstr("LP_NUM_THREADS=7\n"));

  // Puts the process's environment back for the tests that run after this one; a variable that was
  // unset becomes unset again, not empty.
  unsetenv("ORVANE_PLAYERS_OWN");
  if (before != nullptr) setenv("LP_NUM_THREADS", kept.c_str(), 1);
  if (before == nullptr) unsetenv("LP_NUM_THREADS");
}

}  // namespace
}  // namespace orvane
