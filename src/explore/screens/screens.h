// The explore screen, and the parts of it that other screens share.
#pragma once

#include "core/game.h"
#include "explore/card_pictures.h"
#include "ui/drawing.h"

namespace orvane {

void open_explore(Game& game);

// The middle of the card's picture on the two screens.
inline constexpr Vec explore_picture_centre{200, 155};
inline constexpr Vec fight_picture_centre{200, 185};

// What the explore and fight screens have in common: the sky, the card's picture, the header with the menu button,
// the status strip with its warnings and the way to the sheet, and the autosave.
void add_card_view(Game& game);

// The picture's own frame takes the place of the style's.
void draw_card_picture(DrawList& list, CardPicture picture, Vec centre, PictureStyle style = {});

// The portrait of the faction member who speaks, on a faction's home card only.
void add_npc_bunker_picture(Game& game, Vec at, int frame);

// The promotion badge. There is none while no promotion is due, and there are never two.
void add_player_medal_notification(Game& game);

}  // namespace orvane
