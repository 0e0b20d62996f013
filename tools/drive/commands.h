// The commands of orvane-drive: a line goes in, a line of JSON comes out.
#pragma once

#include <istream>
#include <ostream>

#include "drive/headless_game.h"

namespace orvane {

// Answers every line until the input ends. Returns whether all commands were good.
bool answer_commands(HeadlessGame& run, std::istream& in, std::ostream& out);

}  // namespace orvane
