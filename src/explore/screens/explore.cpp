/*
 * Opens the screen on which a card is explored. `open_explore` sees to the music and adds the
 * option buttons, the leave button, the card's picture and its texts. Pressing an option records
 * the choice at once through `choose_option`; `card_effect` follows after the button's delay and
 * works from that record.
 */
#include "core/music.h"
#include "effects/card_effect.h"
#include "encounters/watchdog.h"
#include "explore/choice.h"
#include "explore/screens/card_texts.h"
#include "explore/screens/leave_button.h"
#include "explore/screens/screens.h"
#include "items/equipment_stats.h"
#include "ui/button.h"

namespace orvane {
namespace {

struct OptionButton {
  int option;
  Key key;
  Vec centre;
  Vec shadow_offset;
  std::string PlayState::*caption;
};

// The buttons' callbacks keep references to this and the next constant, so both have to outlive
// the screen, which objects at namespace scope do; a local one would dangle.
constexpr OptionButton first_option{1, Key::w, {200, 420}, {2, 2}, &PlayState::option_text1};
constexpr OptionButton second_option{2, Key::e, {200, 470}, {1, 2}, &PlayState::option_text2};
constexpr Vec option_size{360, 44};

void add_option(Game& game, const OptionButton& button) {
  ButtonFamily family = families::silent_press;
  // Fixed when the button is made, from the card then on display: one second for "Looted" and
  // "Camping", `alarm_scene` for the rest.
  family.delay = choice_delay(game.state);
  add_button(game,
             {.area = centred(button.centre, option_size),
              .family = family,
              .key = button.key,
              .opacity = {.value = game.looks.pick({0.03, 0.04, 0.05}), .low = 0.07, .high = 0.12, .step = 0.0005},
              .pressed_opacity = 0.12,
              .on_press = [&game, &button] { choose_option(game, button.option); },
              .action = [&game] { card_effect(game); }});
  game.stage.on_draw(layers::texts, [&game, &button](DrawList& list) {
    draw_text(list, game.state.*button.caption, button.centre + Vec{0, -7},
              {.font = fonts::option,
               .align = Align::centre,
               .colour = colours::white,
               .shadow = Shadow{colours::navy, button.shadow_offset},
               .opacity = 0.6,
               .room = option_size.x - 12});
  });
}

void create_options(Game& game) {
  if (game.state.option1) add_option(game, first_option);
  if (game.state.option2) add_option(game, second_option);
}

void choose_music(Game& game) {
  const GameState& state = game.state;
  if (state.card == "Got Away") return;  // the chase may go on, and so does the fight's music

  if (state.card == "Bunker") {
    change_track(game, m_setelment);
  } else if (state.card == state.travel_direction) {
    change_track(game, m_trance);
  } else if (state.location == "Wasteland") {
    if (!any_track_playing(game, {m_grey_land, m_myst})) change_track(game, game.looks.pick({m_grey_land, m_myst}));
  } else if (!any_track_playing(game, {m_wind, m_dirt_city, m_dark_amb, m_trance})) {
    // `m_trance` may play on from the choice of a destination, but it is not among the tracks
    // picked here. A listed track that is already playing is left alone, so the music does not
    // start anew with each card.
    change_track(game, game.looks.pick({m_wind, m_dirt_city, m_dark_amb}));
  }
}

}  // namespace

void open_explore(Game& game) {
  game.state.return_to_game = ScreenId::explore;
  equipment_stats(game);
  add_music_check(game);
  choose_music(game);

  create_options(game);
  add_leave_button(game);
  add_card_view(game);
  add_card_texts(game);
  add_npc_bunker_picture(game, {85, 255}, game.state.npc_picture);
  add_blackscreen_security_counter(game);
}

}  // namespace orvane
