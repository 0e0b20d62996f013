// The two buttons that open the character sheet.
#include "character/classes.h"
#include "character/levelling.h"
#include "combat/outcome.h"
#include "core/standing.h"
#include "explore/heartbeat.h"
#include "explore/screens/screens.h"
#include "items/backpack.h"
#include "items/equipping.h"
#include "items/screens/condition_bars.h"
#include "items/screens/screens.h"
#include "ui/button.h"
#include "ui/pictures.h"

namespace orvane {
namespace {

// Reaches from 8 to 250 across and from 506 to 594 down, so the armour bar below lies wholly
// inside it.
constexpr Rect status_strip_area{8, 506, 242, 88};
constexpr Rect armour_bar_area{207, 512, 39, 18};

// A promotion that is due comes before the sheet.
Button& add_sheet_button(Game& game, ButtonOptions options) {
  // Replaces whatever family the caller gave. The press is silent because the sound depends on
  // what is opened, and on_press plays it.
  options.family = families::silent_press;
  Button& button = add_button(game, std::move(options));
  // The target is chosen at the moment of the press, not when the button is built, as a promotion
  // may fall due in between. The action has no target until then, so this must run before it. The
  // button is captured by reference and has to stay in place.
  button.options.on_press = [&game, &button] {
    const bool promotion = promotion_due(game.state);
    if (!promotion) game.play(s_inventory);
    button.options.action = opens(game, promotion ? ScreenId::level_up : ScreenId::inventory);
  };
  return button;
}

// Without armour only the empty track is left, and blinks.
void add_armour_bar(Game& game) {
  // Two bars share one place and their shown tests are opposites, so just one of them is visible
  // at a time. Armour worn down to a condition of 0 counts as none.
  const GameState& state = game.state;
  const auto armoured = [&state] {
    return role_filled(state, EquipmentKind::armour) && state.player_armor.condition > 0;
  };
  BarOptions bar = condition_bar(armour_bar_area, state.player_armor.condition);
  bar.shown = armoured;
  // Copies the colour out of bar, so it has to come before bar is moved from below.
  add_bar(game, {.area = armour_bar_area,
                 .fill = [] { return 0.0; },
                 .colour = bar.colour,
                 .track = {.value = 0.3, .low = 0.1, .high = 0.3, .step = 0.06},
                 .shown = [armoured] { return !armoured(); }});
  add_bar(game, std::move(bar));
}

}  // namespace

void add_inventory_button(Game& game) {
  // The destination screen has the portrait for this, and no status strip.
  const bool on_strip = game.stage.screen() != ScreenId::travel_destination;
  // Added on the destination screen as well, but hidden there by the shown test.
  add_sheet_button(game,
                   {.area = status_strip_area,
                    .key = Key::p,
                    .opacity = {.value = game.looks.pick({0.03, 0.04, 0.05}), .low = 0.05, .high = 0.1, .step = 0.0005},
                    .pressed_opacity = 0.14,
                    .shown = [on_strip] { return on_strip; }});
  if (on_strip) add_armour_bar(game);
  // Runs on every update of the screen that holds the button, so levelling is noticed wherever the
  // button is, not just on the sheet.
  game.stage.on_update([&game] {
    if (leveling_check(game)) add_player_medal_notification(game);
    heartbeat(game);
  });
  // Asked once, as the screen is built, and only in a fight.
  if (fight_running(game.state)) check_death_state(game);
}

// Shares the press behaviour of the strip, so a due promotion comes first here too. The area takes
// the picture's own size, and the frame is set on the button that add_sheet_button returns.
void add_bunker_profile(Game& game, Vec at) {
  add_sheet_button(game, {.area = centred(at, pictures::player_profile.size),
                          .picture = pictures::player_profile,
                          .opacity = {.value = 0.8, .low = 0.7, .high = 0.9, .step = 0.001},
                          .layer = layers::pictures})
      .frame = character_picture(game.state);
}

}  // namespace orvane
