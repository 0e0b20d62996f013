/*
 * Shows the condition of items as bars filled to their share of max_item_condition, and lays a
 * repair button over a bar where one is wanted. condition_bar gives the common options, which its
 * callers adapt before adding the bar. The callbacks keep a reference to the condition, so it must
 * live as long as the bar does.
 */
#include "items/screens/condition_bars.h"

#include "items/backpack.h"
#include "items/care.h"
#include "items/screens/screens.h"
#include "ui/button.h"

namespace orvane {
namespace {

// Darker than the labels that are written on it.
constexpr Colour bar_colour{150, 112, 48};

// The middle is a height on the screen: 300 gives a bar from 290 to 308.
BarOptions comparison_bar(double middle, const int& condition) {
  BarOptions bar = condition_bar({24, middle - 10, 80, 18}, condition);
  bar.opacity = {.value = 0.6, .low = 0.3, .high = 0.6, .step = 0.015};
  return bar;
}

}  // namespace

BarOptions condition_bar(Rect area, const int& condition) {
  // The danger starts below a third of the maximum.
  return {.area = area,
          .fill = [&condition] { return share(condition, max_item_condition); },
          .colour = bar_colour,
          .opacity = steady(0.5),
          .track = steady(0.2),
          .danger = [&condition] { return condition < max_item_condition / 3; }};
}

void add_repairable_bar(Game& game, Vec at, const int& condition, std::function<void()> repair) {
  const Rect area = item_bar_area(at);
  add_bar(game, condition_bar(area, condition));
  // Larger than the bar, for a finger.
  add_button(game, {.area = {area.x - 8, area.y - 9, area.width + 12, area.height + 18},
                    .family = {.fades_out = true, .sound = s_tools, .delay = alarm_scene},
                    .pressed_opacity = 0.3,
                    .enabled = [&game, &condition] { return can_repair(game.state, condition); },
                    .on_press =
                        [&game] {
                          game.play(s_equip_pickup);
                          // Granted on the press, before the repair is tried, and so whatever its
                          // outcome.
                          game.state.player_exp += 1;
                        },
                    .action =
                        [&game, repair = std::move(repair)] {
                          repair();
                          // Asks for the screen that is already open, so that its bars and buttons
                          // are built again from the new condition.
                          game.stage.request(game.stage.screen());
                        }});
}

// The role being compared comes from display_condition, and none means that there is nothing to
// show. The found item's bar stands at 300 and the equipped one's at 385, the latter only if the
// role is filled.
void add_comparison_bars(Game& game) {
  const GameState& state = game.state;
  const EquipmentKind role = state.display_condition;
  if (role == EquipmentKind::none) return;
  BarOptions found = comparison_bar(300, state.item_found_condition);
  // The found item's bar doesn't flash, however worn the item is.
  found.danger = nullptr;
  add_bar(game, std::move(found));
  if (role_filled(state, role)) add_bar(game, comparison_bar(385, equipment_record(state, role).condition));
}

}  // namespace orvane
