// What the desktop game changes in its own environment, and how the programs it starts are given the player's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvane {

// How many threads Mesa's rasteriser on the processor is left: none is set where the player's environment names a
// count, or where the number of cores is not known; otherwise four, or as many as there are cores if fewer.
std::optional<int> rasteriser_threads(const char* players_count, unsigned cores);

// Sets that count in the environment, for the rasteriser to read when the window opens. Called first thing in
// main, since setting a variable while another thread reads one is a race. Returns the environment as the player
// had it.
std::vector<std::string> leave_rasteriser_threads();

// Starts a program without waiting for it, given `environment` in place of the game's own. False if it cannot be
// started.
bool start_program(const std::vector<std::string>& words, const std::vector<std::string>& environment);

}  // namespace orvane
