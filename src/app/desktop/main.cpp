// The desktop program.
#include <cstdio>
#include <exception>
#include <random>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "platform/desktop/player_environment.h"
#include "platform/sdl/sdl_platform.h"
#include "ui/pictures.h"

namespace orvane {
namespace {

#ifdef __APPLE__
constexpr const char* default_platform = "mac";
#else
constexpr const char* default_platform = "pc";
#endif

// A directory given by the player is used as it is, for the test character too; only an empty one
// is replaced.
void play(const Settings& settings, std::string save_dir, std::vector<std::string> player_environment) {
  // The ready-made test character must not touch a player's records and vault.
  if (save_dir.empty()) save_dir = user_data_directory() + (settings.testing() ? "test" : "");
  SdlPlatform platform(save_dir, pictures::window_icon, std::move(player_environment));
  // Holds on to the platform, so it is declared after it and destroyed before it.
  App app(platform, settings);
  platform.run([&app](const Input& input) -> const DrawList& { return app.frame(input); });
}

int run(int argc, char** argv, std::vector<std::string> player_environment) {
  std::string platform = default_platform;
  // A different game on each start, unless --seed overwrites the number.
  std::uint64_t seed = std::random_device{}();
  std::string save_dir;

  CLI::App options("Orvane: a survival role-playing game told in cards.", "orvane");
  // Joined by the compiler, so ORVANE_VERSION has to be a string literal.
  options.set_version_flag("--version", "orvane " ORVANE_VERSION);
  options.add_option("--platform", platform, "Behave as this build")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(build_names), std::end(build_names))));
  options.add_option("--seed", seed, "Start the random generators from this number");
  options.add_option("--save-dir", save_dir, "Keep the save files in this directory");
  options.failure_message(CLI::FailureMessage::help);
  // On a bad option, --help or --version this macro prints and returns from run with the exit
  // code, so no window opens.
  CLI11_PARSE(options, argc, argv);

  // The IsMember check has let through only names from build_names, which is what value() relies
  // on here.
  play({.platform = build_named(platform).value(), .seed = seed}, save_dir, std::move(player_environment));
  return 0;
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  // Before any thread starts: SDL's, the sound's and the decoders' read the environment.
  std::vector<std::string> player_environment = orvane::leave_rasteriser_threads();
  // Whatever the start or the game throws ends as one line on stderr and exit code 1, rather than
  // in std::terminate.
  try {
    return orvane::run(argc, argv, std::move(player_environment));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "orvane: %s\n", failure.what());
    return 1;
  }
}
