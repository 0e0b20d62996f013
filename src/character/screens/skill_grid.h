// The fifteen skills in three columns, each a label and a framed value.
#pragma once

#include <string_view>

#include "core/game_state.h"
#include "ui/style.h"

namespace orvane {

struct SkillGridLook {
  Font headings = fonts::description_small;  // "MELEE" and "GUNS"
  std::string_view frame;                    // in place of each column's own
  bool shadowed_dim_labels = false;          // the two "crit" and "++dmg" are otherwise drawn once
};

// `top` is the first row; the grid is 96 units high.
void draw_skill_grid(const GameState& state, DrawList& list, double top, const SkillGridLook& look = {});

// One more row in the third column.
void draw_framed_value(DrawList& list, std::string_view label, int value, double y);

}  // namespace orvane
