// Every screen, with its name and the routine that builds it.
#pragma once

#include <span>
#include <string_view>

#include "core/game.h"

namespace orvane {

struct Screen {
  std::string_view id;
  ScreenId number;
  void (*open)(Game&);
};

std::span<const Screen> screen_table();

// An unknown number is the title.
const Screen& screen_numbered(ScreenId number);

}  // namespace orvane
