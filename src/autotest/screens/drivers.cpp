/*
 * Plays the game by itself on the autotest build, and gives the test build its start button. Two
 * timers simulate keys for whatever screen is open, and the screens react as they would to a
 * player. Each screen that opens registers its own timers and overlay, through the routine that
 * opens screens.
 */
#include "autotest/screens/drivers.h"

#include "autotest/test_character.h"
#include "core/standing.h"
#include "engine/strings.h"
#include "ui/button.h"
#include "ui/drawing.h"

namespace orvane {
namespace {

constexpr int driver_period = 5;

// A frame behind the key driver. In the same frame its E could win every press, and talk at a faction's home for ever.
void auto_start(Game& game) {
  // Five frames apart like auto_play, but one later: with both timers registered together,
  // auto_play acts on frame 5 and this on frame 6.
  game.stage.after(1, [&game] {
    // The death screen gets W as well, before the E that every screen gets.
    if (game.stage.screen() == ScreenId::death) game.stage.simulate(Key::w);
    game.stage.simulate(Key::e);
  });
}

// Picks a key that does something on the open screen. A key listed more than once is likelier.
Key key_for_screen(Game& game) {
  using enum Key;
  const GameState& state = game.state;
  switch (game.stage.screen()) {
    case ScreenId::level_up:
      return game.looks.pick({w, e});
    case ScreenId::explore:
      // At a crossroads, where the card is the travel direction, auto_play has already sent R, so
      // nothing is added. Elsewhere W comes up three times in five, E and R once each.
      return state.card == state.travel_direction ? none : game.looks.pick({w, w, w, e, r});
    case ScreenId::fight:
      return game.looks.pick({w, w, e, e, q, q, r});
    case ScreenId::equipment_inventory:
      return game.looks.pick({w, e, q, r, t, y, u, i});
    case ScreenId::travel_destination:
      return state.card == "Lost Desert" ? t : game.looks.pick({w, e, r, t, y});
    case ScreenId::new_mission:
    case ScreenId::mission_complete:
    case ScreenId::inventory:
    case ScreenId::bunker_merchant:
      // These screens are just closed again.
      return escape;
    default:
      return none;
  }
}

void auto_play(Game& game) {
  const GameState& state = game.state;
  // These are not alternatives: one call can send P, R and the screen's own key, in that order.
  if (promotion_due(state)) game.stage.simulate(Key::p);
  if (state.card == state.travel_direction) game.stage.simulate(Key::r);
  game.stage.simulate(key_for_screen(game));
}

void draw_overlay(const GameState& state, DrawList& list) {
  // Generic in its value, so text and numbers can share it. The wider gaps between the heights
  // below set the lines apart in pairs.
  const auto line = [&list](double y, std::string_view label, const auto& value) {
    draw_text(list, cat(label, " - ", value), {10, y}, {.font = fonts::main, .colour = colours::white, .opacity = 0.8});
  };
  line(20, "CARD", state.card);
  line(40, "OLD CARD", state.old_card);
  line(80, "TRAVEL DIRECTION", state.travel_direction);
  line(100, "LOCATION", state.location);
  line(140, "RANDOM SUB CARD", state.random_sub_card);
  line(160, "MAIN SUB CARD", state.main_sub_card);
  line(200, "RANDOM SUB EFFECT", state.random_sub_effect);
  line(220, "MAIN SUB EFFECT", state.main_sub_effect);
}

}  // namespace

void add_test_button(Game& game) {
  if (!game.settings.testing()) return;
  // A copy, so the longer wake time stays with this button and does not change the shared family.
  ButtonFamily family = families::held_press;
  family.wakes_after = seconds(1);
  add_button(game, {.area = centred({400, 600}, {120, 90}), .family = family, .key = Key::e, .action = [&game] {
                      create_new_game(game);
                    }});
}

void add_autotest_drivers(Game& game) {
  if (game.settings.platform != Build::autotest) return;
  game.stage.every(driver_period, [&game] { auto_start(game); });
  game.stage.every(driver_period, [&game] { auto_play(game); });
  game.stage.on_draw(layers::above_all, [&game](DrawList& list) { draw_overlay(game.state, list); });
}

}  // namespace orvane
