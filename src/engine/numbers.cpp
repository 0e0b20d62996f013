#include "engine/numbers.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// Leaves room to add a few such numbers without overflow.
constexpr double largest = 1e8;

int to_int(double whole) {
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -largest, largest));
}

}  // namespace

int floor_int(double value) {
  return to_int(std::floor(value));
}

int ceil_int(double value) {
  return to_int(std::ceil(value));
}

}  // namespace orvane
