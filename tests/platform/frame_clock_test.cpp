/*
 * Feeds the frame clock display times rounded to milliseconds and checks that frames still come at
 * an even pace.
 */
#include "platform/frame_clock.h"

#include <cmath>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FrameClock, StepsEvenlyOnDisplaysWhoseTimesAreRounded) {
  for (const int refreshes_a_frame : {1, 2}) {
    FrameClock clock;
    const auto refresh = [&](int number) {
      const double time = 3 + static_cast<double>(number) / (frames_per_second * refreshes_a_frame);
      return clock.frames_due(std::round(time * 1000) / 1000);
    };
    EXPECT_LE(refresh(0), 6);
    for (int number = 1; number < 600; ++number) {
      // With two refreshes a frame, the odd ones bring none and the even ones exactly one.
      ASSERT_EQ(refresh(number), number % refreshes_a_frame == 0 ? 1 : 0) << number;
    }
  }
}

}  // namespace
}  // namespace orvane
