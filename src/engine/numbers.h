// Comparing and rounding the game's fractions: money, experience, volumes, opacities.
#pragma once

namespace orvane {

// Sums of cents and tenths drift by far less than this, and no real difference is as small.
inline constexpr double tolerance = 1e-6;

constexpr bool above(double a, double b) {
  return a > b + tolerance;
}
constexpr bool below(double a, double b) {
  return above(b, a);
}
constexpr bool at_least(double a, double b) {
  return !below(a, b);
}
constexpr bool at_most(double a, double b) {
  return !above(a, b);
}

// Rounding acts on the raw value, without tolerance. Both are safe for any double.
int floor_int(double value);
int ceil_int(double value);

}  // namespace orvane
