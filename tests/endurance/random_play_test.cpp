/*
 * Plays builds of the game with seeded random presses and compares what happened with what the
 * game promises. One suite plays a single long game per build, then holds the pictures drawn and
 * the screens visited against the asset files and the screen table. The other plays in short
 * bursts and after each one starts a second game from the first one's files, which must resume
 * with the saved values.
 */
#include <filesystem>

#include "app/screen_table.h"
#include "endurance/random_player.h"
#include "platform/sdl/sdl_support.h"

namespace orvane {
namespace {

class OnABuild : public testing::TestWithParam<std::string_view> {
 protected:
  // The build's number is mixed into the seed, so builds given the same seed still play different
  // games: seed 2 on a build numbered 3 gives 23.
  static Settings settings(std::uint64_t seed) {
    const Build build = build_named(GetParam()).value();
    return {.platform = build, .seed = seed * 10 + static_cast<std::uint64_t>(build)};
  }
};
using RandomPlay = OnABuild;
using StopAnywhere = OnABuild;

// On the eight builds together, more than five million frames.
TEST_P(RandomPlay, NeverBreaksTheGame) {
  RandomPlayer player(settings(1));
  ASSERT_TRUE(player.play(sanitized ? 30'000 : 700'000));

  const std::string assets = assets_directory();
  for (const auto& [sheet, frame] : player.pictures_seen) {
    EXPECT_TRUE(std::filesystem::exists(assets + picture_file(sheet, frame))) << sheet << " " << frame;
  }
  // The drivers of "autotest" leave some screens faster than a random press can go deeper.
  if (sanitized || GetParam() == "autotest") return;
  for (const Screen& screen : screen_table()) EXPECT_TRUE(player.screens_seen.contains(screen.number)) << screen.id;
}

TEST_P(StopAnywhere, AndTheGameGoesOnFromItsLastSave) {
  RandomPlayer player(settings(2));
  int continued = 0;
  // One player goes on through all the stops, so each stop falls later in the same long game.
  for (int stop = 0; stop < (sanitized ? 20 : 200); ++stop) {
    ASSERT_TRUE(player.play(211));
    const KeyValues saved = player.run().game.storage.read("save_character_new_system.ini", "new_system");

    RandomPlayer again(settings(1000 + stop), player.run().files);
    // Without CONTINUE on the title there is nothing to compare. The count after the loop keeps
    // the test from passing on skipped stops alone.
    if (!again.continue_game()) continue;
    ++continued;
    SCOPED_TRACE(testing::Message() << "seed " << settings(2).seed << ", stop " << stop);
    const GameState& state = again.run().state;
    // Storage holds text, so numbers go through write_number before they are compared.
    EXPECT_EQ(write_number(static_cast<int>(again.run().screen())), saved.at("global.return_to_game"));
    EXPECT_EQ(state.card, saved.at("global.card"));
    EXPECT_EQ(write_number(state.day), saved.at("global.day"));
    EXPECT_EQ(write_number(state.player_food), saved.at("global.player_food"));
    ASSERT_TRUE(again.play(400));
    EXPECT_GT(again.actions_taken, 0);
  }
  EXPECT_GT(continued, 10);
}

std::string build_name(const testing::TestParamInfo<std::string_view>& build) {
  return std::string(build.param);
}

INSTANTIATE_TEST_SUITE_P(Builds, RandomPlay, testing::ValuesIn(build_names), build_name);
INSTANTIATE_TEST_SUITE_P(Builds, StopAnywhere, testing::Values("pc", "android", "web", "test"), build_name);

}  // namespace
}  // namespace orvane
