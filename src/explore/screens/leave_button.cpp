/*
 * Builds the button that leaves a card from a plate, an icon and two captions. The icon is picked
 * once, when the button is added, while the captions are worked out from the state at each drawing
 * and so follow a change of leave mode or rations. The plate and the captions can also be used
 * apart from the whole, with another action or other words.
 */
#include "explore/screens/leave_button.h"

#include "cards/card_family.h"
#include "engine/strings.h"
#include "explore/leave.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

Sheet icon_for(const GameState& state) {
  // The order decides: the Bunker keeps its own icon even in run mode, and a door shows the
  // run-away icon whatever its mode, though its captions still go by `leave_mode`.
  if (state.card == "Bunker") return pictures::destination_icon;
  if (leave_mode(state) == LeaveMode::run || card_family(state.card) == CardFamily::door) return pictures::runaway_icon;
  return pictures::travel_icon;
}

void draw_mode(const GameState& state, DrawList& list) {
  switch (leave_mode(state)) {
    case LeaveMode::travel:
      return draw_leave_captions(list, "Travel", "Choose destination..");
    case LeaveMode::run:
      return draw_leave_captions(list, cat("Run [", state.chance_to_runaway, "%]"), "...", 0.7);
    case LeaveMode::wander:
      return draw_leave_captions(list, "Wander the waste",
                                 cat("[", state.player_food, "] [rations -", state.option_food_travel1, "]"));
    case LeaveMode::evacuate:
      return draw_leave_captions(list, "Evacuate", state.location);
    case LeaveMode::explore:
      return draw_leave_captions(list, "Continue exploring", state.location);
  }
}

}  // namespace

void draw_leave_captions(DrawList& list, std::string_view caption, std::string_view detail, double detail_opacity) {
  constexpr TextStyle style{
      .font = fonts::main, .align = Align::centre, .colour = colours::pale_green, .opacity = 0.7, .room = 120};
  // The area starts at 261, 508 and is 130 by 84, so the centre is 326, 550 and the lines stand at
  // y 514 and 575. Their room of 120 leaves 5 free on either side.
  constexpr Vec centre = leave_area.centre();
  draw_text(list, caption, centre + Vec{0, -36}, style);
  draw_text(list, detail, centre + Vec{0, 25}, style.at_opacity(detail_opacity));
}

Button& add_leave_plate(Game& game, const ButtonFamily& family) {
  const Pulse opacity{.value = game.looks.pick({0.03, 0.04, 0.05}), .low = 0.05, .high = 0.1, .step = 0.0005};
  return add_button(game,
                    {.area = leave_area, .family = family, .key = Key::r, .opacity = opacity, .pressed_opacity = 0.14});
}

void add_leave_button(Game& game) {
  Button& button = add_leave_plate(game, families::silent_press);
  button.options.on_press = [&game] { begin_leaving(game); };
  button.options.action = [&game] { travel_the_wasteland_action(game); };
  add_sprite(game, {.sheet = icon_for(game.state), .at = leave_area.centre(), .opacity = leave_icon_pulse});
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_mode(game.state, list); });
}

}  // namespace orvane
