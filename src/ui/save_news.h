// What the player is told about the saves: a failure to write, writing again, a damaged file, saves in use.
#pragma once

#include "core/game.h"

namespace orvane {

// A plate at the top of every screen that shows each piece of the storage's news for a few seconds, in turn.
void add_save_news(Game& game);

// The heading and the text that say why this copy of the game cannot play: another one holds the saves.
void draw_saves_in_use(DrawList& list, Vec at);
void draw_saves_out_of_reach(DrawList& list, Vec at);

}  // namespace orvane
