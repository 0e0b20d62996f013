// What every container may hold.
#pragma once

#include <span>
#include <string_view>

namespace orvane {

// A pool of cards, each as likely as the next, and how many values of the search's roll lead to it.
struct Bucket {
  int rolls = 0;
  std::span<const std::string_view> pool;
};

// A search that rolls 1 finds nothing; the buckets share the values from 2 upward.
struct Contents {
  std::string_view id;
  Bucket buckets[5];
};

std::span<const Contents> all_contents();

}  // namespace orvane
