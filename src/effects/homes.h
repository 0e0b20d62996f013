// Business and talk at a faction's home.
#pragma once

#include "effects/effects.h"

namespace orvane {

extern const Effects home_effects;

}  // namespace orvane
