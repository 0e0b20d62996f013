// The button in the lower right corner that leaves a card. The fight's run-away button has the same look.
#pragma once

#include <string_view>

#include "core/game.h"
#include "ui/button.h"

namespace orvane {

inline constexpr Rect leave_area{261, 508, 130, 84};
inline constexpr Pulse leave_icon_pulse{.value = 0.9, .low = 0.5, .high = 0.9, .step = 0.005};

// One line above the icon and a fainter one below it.
void draw_leave_captions(DrawList& list, std::string_view caption, std::string_view detail,
                         double detail_opacity = 0.4);

// The button alone, with its key: no icon, no captions and nothing to do yet.
Button& add_leave_plate(Game& game, const ButtonFamily& family);

void add_leave_button(Game& game);

}  // namespace orvane
