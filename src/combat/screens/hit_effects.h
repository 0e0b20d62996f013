// The slashes, blasts and blood that appear for a moment in a fight.
#pragma once

#include "core/game.h"
#include "items/catalogue.h"

namespace orvane {

// Somewhere on the opponent's picture.
void show_hit(Game& game, HitEffect effect);

// Of a shot or an explosion, over the whole screen.
void show_flash(Game& game);

// Shows what the rules have noted in `unseen_blows`, and forgets it.
void show_blows(Game& game);

}  // namespace orvane
