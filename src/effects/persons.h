// Dealing with those met on the road.
#pragma once

#include <string_view>

#include "effects/effects.h"

namespace orvane {

extern const Effects trader_effects;
extern const Effects bandit_effects;
extern const Effects guide_effects;
extern const Effects healer_effects;
extern const Effects dogtron_effects;
extern const Effects dead_body_effects;

// Sets up a creature that leaves no time to talk. Even the tame "Dogtron" fights then.
void fight_creature(Game& game, std::string_view creature);

}  // namespace orvane
