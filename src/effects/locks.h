// Picking, hacking and breaking, and what lies behind a door or inside a container.
#pragma once

#include <string_view>

#include "effects/effects.h"

namespace orvane {

Effects door_effects(std::string_view door);

// Also for the bodies, which are searched like a container without a lock.
Effects container_effects(std::string_view container);

}  // namespace orvane
