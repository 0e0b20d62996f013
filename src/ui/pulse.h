// An opacity that swings between two bounds.
#pragma once

#include "engine/numbers.h"

namespace orvane {

struct Pulse {
  double value = 0;
  double low = 0;
  double high = 1;
  double step = 0;  // a frame
  bool falling = true;

  constexpr void advance() {
    value += falling ? -step : step;
    if (below(value, low)) falling = false;
    if (above(value, high)) falling = true;
  }
};

constexpr Pulse steady(double opacity) {
  return {.value = opacity};
}

}  // namespace orvane
