// Finding out what an open container holds.
#pragma once

#include "core/game.h"

namespace orvane {

// Moves on to what is in the container on display: a find, a creature, or "Empty". The sound may be null.
void search_container(Game& game, const Sound* opening_sound);

}  // namespace orvane
