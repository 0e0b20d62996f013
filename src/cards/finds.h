// What is taken as soon as it is found: supplies, food and things to read.
#pragma once

#include <span>
#include <string_view>

#include "core/game.h"
#include "core/goods.h"

namespace orvane {

struct Find {
  std::string_view id;
  Good good;
  Range amount;
  std::string_view description;
  std::string_view texts{};     // the list that fills {text}
  std::string_view lead_ins{};  // the list that fills {lead-in}
};

std::span<const Find> supplies();
std::span<const Find> foods();
std::span<const Find> readings();

void set_up_find(Game& game, const Find& find);

}  // namespace orvane
