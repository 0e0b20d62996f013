// Turns real time into the game's fixed steps, whatever the display's rate.
#pragma once

#include <algorithm>

#include "platform/platform.h"

namespace orvane {

class FrameClock {
 public:
  // How many frames are due at this time, in seconds from any fixed moment.
  int frames_due(double now) {
    // After a stall the game goes on from where it was, and does not race to catch up. The quarter keeps its frames
    // clear of a 60 or 120 Hz display's refreshes, where the least jitter would give one of them none and the next two.
    next_ = std::max(next_, now - (most_at_once - 0.75) * period);
    int due = 0;
    for (; next_ <= now; next_ += period) ++due;
    return due;
  }

  double next_frame_at() const { return next_; }

 private:
  static constexpr double period = 1.0 / frames_per_second;
  static constexpr int most_at_once = 6;

  double next_ = 0;
};

}  // namespace orvane
