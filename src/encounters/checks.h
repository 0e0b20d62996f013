// Whether a drawn card may be shown.
#pragma once

#include <string_view>

#include "core/game.h"
#include "encounters/pools.h"

namespace orvane {

// Shows the card, perhaps behind a stealth notice, and returns true; or rejects it and changes nothing.
bool check_and_show(Game& game, GroupKind kind, std::string_view drawn);

// Shows a card without a check, and remembers it so that it is not drawn again at once.
void accept_card(Game& game, std::string_view drawn);

}  // namespace orvane
