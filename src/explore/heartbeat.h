// The sound of danger.
#pragma once

#include "core/game.h"

namespace orvane {

// Fades the heartbeat in while health is low or radiation or virus is high, and out otherwise.
void heartbeat(Game& game);

}  // namespace orvane
