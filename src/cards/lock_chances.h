// The bounds of the lock, hack, scavenge and break-open chances, and the tools that go into them.
#pragma once

#include "core/game.h"

namespace orvane {

// Nothing is certain: at most 85. A negative chance becomes 5, while 0 to 4 stay as they are.
int clamp_chance(int chance);

// Both clamp `lockpick_level`; the first lifts a negative count of tools to 0, the second one of power cells.
void lockpick_logic(GameState& state);
void hack_logic(GameState& state);

// What the best break-open tool in the backpack adds.
int break_open_bonus(const GameState& state);

// Two attempts in three cost a tool.
void lockpick_consume(Game& game);

}  // namespace orvane
