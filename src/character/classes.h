// The thirty-two classes.
#pragma once

#include "core/game.h"

namespace orvane {

// The class's frame in the portrait sheets.
int character_picture(const GameState& state);

}  // namespace orvane
