// Which picture a card has.
#pragma once

#include <optional>
#include <string_view>

#include "core/game_state.h"

namespace orvane {

struct CardPicture {
  int number = 0;
  int frame = 0;

  friend constexpr bool operator==(const CardPicture&, const CardPicture&) = default;
};

// The one picture that has several frames: the relics, then the Outpost's package.
inline constexpr int relic_picture = 239;
inline constexpr CardPicture package_picture{relic_picture, 14};

// Nothing for a card that keeps the picture before it or chooses its own.
std::optional<CardPicture> picture_of(std::string_view card_id);

// The picture of the card on display. It is kept in `card_picture` for a next card that has none.
CardPicture illustration(GameState& state);

}  // namespace orvane
