// orvane-drive: the game without a window, driven by commands on standard input. See docs/drive.md.
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "drive/commands.h"
#include "platform/directory_files.h"

// Parses the options, plays the commands from standard input and returns 1 if any of them failed,
// even though the rest were still carried out.
int main(int argc, char** argv) {
  using namespace orvane;

  std::string platform = "pc";
  std::uint64_t seed = 0;
  std::string save_dir;
  int day = 1;

  CLI::App options("Plays Orvane without a window: one command a line in, one line of JSON out.", "orvane-drive");
  options.add_option("--platform", platform, "Behave as this build")
      ->check(CLI::IsMember(std::vector<std::string>(std::begin(build_names), std::end(build_names))));
  options.add_option("--seed", seed, "Start the random generators from this number");
  options.add_option("--save-dir", save_dir, "Keep the save files in this directory, not in memory");
  options.add_option("--day", day, "The day of the month that the clock reports")->check(CLI::Range(1, 31));
  options.failure_message(CLI::FailureMessage::help);
  // Returns from main at once when the options are wrong or only help was asked for.
  CLI11_PARSE(options, argc, argv);

  // Both stores are declared before the game, so they are destroyed after it.
  MemoryFiles memory;
  std::optional<DirectoryFiles> directory;
  if (!save_dir.empty()) directory.emplace(save_dir);
  // The cast gives both branches the common type Files&, since the two classes differ.
  HeadlessGame run(directory ? static_cast<Files&>(*directory) : memory,
                   {.platform = build_named(platform).value(), .seed = seed}, day);
  return answer_commands(run, std::cin, std::cout) ? 0 : 1;
}
