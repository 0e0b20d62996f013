// Which picture a card has.
#pragma once

#include <optional>
#include <string_view>

namespace orvane {

struct CardPicture {
  int number = 0;
  int frame = 0;
};

// Nothing for a card that keeps the picture before it or chooses its own.
std::optional<CardPicture> picture_of(std::string_view card_id);

}  // namespace orvane
