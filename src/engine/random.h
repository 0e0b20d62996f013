// A random generator that gives the same values for a seed on every platform.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace orvane {

// Whole numbers from low to high, both included.
struct Range {
  int low = 0;
  int high = 0;

  friend constexpr bool operator==(const Range&, const Range&) = default;
};

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // Inclusive, with the ends in either order: reversed ranges occur in play.
  int roll(int a, int b);
  int roll(Range range) { return roll(range.low, range.high); }

  bool chance(int percent) { return roll(1, 100) <= percent; }
  bool one_in(int count) { return roll(1, count) == 1; }

  // A value listed twice is twice as likely. The list must not be empty.
  template <typename List>
  const auto& pick(const List& list) {
    return std::data(list)[roll(0, static_cast<int>(std::size(list)) - 1)];
  }
  template <typename T>
  T pick(std::initializer_list<T> list) {
    return list.begin()[roll(0, static_cast<int>(list.size()) - 1)];
  }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace orvane
