// The words under the picture: the card's name, and its text or the comparison of found and carried gear.
#pragma once

#include "core/game.h"

namespace orvane {

void add_card_texts(Game& game);

}  // namespace orvane
