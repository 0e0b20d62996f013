#include "engine/random.h"

namespace orvane {

int Random::roll(int a, int b) {
  const std::int64_t low = a < b ? a : b;
  const std::int64_t high = a < b ? b : a;
  // With 64 bits over at most 32, the remainder's bias is too small to ever be seen.
  return static_cast<int>(low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1)));
}

// SplitMix64.
std::uint64_t Random::next() {
  std::uint64_t value = state_ += 0x9e3779b97f4a7c15;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
  value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

}  // namespace orvane
