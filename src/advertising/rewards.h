// The rewarded videos of phone builds: the daily bonus and the revive.
#pragma once

#include "core/game.h"

namespace orvane {

bool daily_bonus_offered(const Game& game);
bool revive_offered(const Game& game);

// Sets the service up, which also gives a video that failed to load another try.
void ad_service_activate(Game& game);

// Acts on all that the service has answered since the last frame.
void handle_ad_answers(Game& game);

}  // namespace orvane
