// The buttons that start a rewarded video. Their captions belong to their screens.
#pragma once

#include "core/game.h"

namespace orvane {

// Each sets the service up, and adds nothing while its reward is not on offer.
void add_daily_bonus_button(Game& game, Rect area);
void add_revive_button(Game& game, Rect area);

}  // namespace orvane
