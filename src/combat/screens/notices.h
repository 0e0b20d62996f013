// The short lines that announce a mishap in a fight.
#pragma once

#include <string_view>

#include "core/game.h"
#include "ui/drawing.h"

namespace orvane {

inline constexpr TextStyle notice_text{.font = fonts::notification, .align = Align::centre, .opacity = 0.7};

// Above the weapon's button. Each of the two clears the other away.
void weapon_break_notification(Game& game, Vec button);
void no_ammo_notification(Game& game, Vec button);

// Under the opponent. So do these.
void armor_break_notification(Game& game, std::string_view armor);
void player_failed_runaway_notification(Game& game);

}  // namespace orvane
