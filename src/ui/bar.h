// A value shown as a bar over a track of its full length.
#pragma once

#include <functional>

#include "core/game.h"
#include "ui/layers.h"
#include "ui/pulse.h"
#include "ui/style.h"

namespace orvane {

struct BarOptions {
  Rect area;                     // at full length
  std::function<double()> fill;  // 0 to 1; see `share`
  Colour colour = colours::plate;
  Pulse opacity = steady(0.3);
  Pulse track = steady(0);       // the opacity of the full length behind it
  std::function<bool()> danger;  // while this holds the bar flashes instead
  Pulse flash = {.value = 0.3, .low = 0.3, .high = 0.6, .step = 0.06};
  std::function<bool()> shown;  // always, when not given
  int layer = layers::bars;
};

void add_bar(Game& game, BarOptions options);

// A value as a part of its maximum; nothing for a maximum of 0.
constexpr double share(double value, double maximum) {
  return maximum > 0 ? value / maximum : 0;
}

}  // namespace orvane
