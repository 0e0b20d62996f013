// The explore screen, and the parts of it that other screens share.
#pragma once

#include "core/game.h"

namespace orvane {

void open_explore(Game& game);

// What the explore and fight screens have in common: the sky, the card's picture, the header with the menu button,
// the status strip with its warnings and the way to the sheet, and the autosave.
void add_card_view(Game& game);

// The portrait of the faction member who speaks, on a faction's home card only.
void add_npc_bunker_picture(Game& game, Vec at, int frame);

// The promotion badge. It removes itself while no promotion is due, and there are never two.
void add_player_medal_notification(Game& game);

}  // namespace orvane
