// Hacking and scavenging computers, vending machines and beaten robots.
#pragma once

#include "effects/effects.h"

namespace orvane {

extern const Effects device_effects;

}  // namespace orvane
