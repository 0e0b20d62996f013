// The thirteen merchants and the categories that each of them keeps.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "merchant/offers.h"
#include "merchant/prices.h"

namespace orvane {

enum class Stock { supplies, ammunition, gear, lessons, gamble, backpack };

// Whoever serves a category.
struct Clerk {
  std::string_view title;
  int portrait;
};

struct Category {
  std::string_view id;     // the value of `merchant_category`
  std::string_view label;  // on the bottom line, and in capitals over the rows
  Stock stock;
  Clerk clerk;
  std::string_view footer;
  OfferRows rows{};
};

struct Merchant {
  std::string_view id;               // the faction's home card
  std::vector<Category> categories;  // from left to right, "survival" first
};

std::span<const Merchant> merchants();

}  // namespace orvane
