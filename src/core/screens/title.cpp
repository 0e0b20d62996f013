#include "advertising/rewards.h"
#include "advertising/screens/reward_buttons.h"
#include "autotest/screens/drivers.h"
#include "character/load_character.h"
#include "character/new_game.h"
#include "core/music.h"
#include "core/save_files.h"
#include "core/screens/links.h"
#include "core/screens/menu_parts.h"
#include "core/screens/screens.h"
#include "core/standing.h"
#include "core/start_up.h"
#include "engine/strings.h"
#include "ui/button.h"
#include "ui/pictures.h"
#include "ui/save_news.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

constexpr TextStyle corner_text{.colour = colours::orange, .opacity = 0.6};

// Orange, over a faint white copy, over the shadow.
void draw_bright_text(DrawList& list, std::string_view text, Vec at, Font font) {
  draw_text(list, text, at, {.font = font, .align = Align::centre, .colour = colours::white, .opacity = 0.4});
  draw_text(list, text, at,
            {.font = font, .align = Align::centre, .colour = colours::orange, .shadow = std::nullopt, .opacity = 0.8});
}

void draw_record(DrawList& list, double x, int record, std::string_view label, std::string_view value) {
  if (record <= 0) return;
  draw_bright_text(list, label, {x, 300}, fonts::description);
  draw_bright_text(list, value, {x, 320}, fonts::description);
}

void draw_head_menu(const Game& game, DrawList& list) {
  const GameState& state = game.state;
  draw_text(list, game.settings.browser() ? "please leave a good review.." : "BETA - new content is coming..", {8, 8},
            corner_text);
  draw_record(list, 60, state.player_top_day, "TOP DAYS", cat("[ ", state.player_top_day, " ]"));
  draw_record(list, 200, state.player_top_level, "TOP PROMOTION",
              cat(state.player_top_level, " [ ", rank_numeral(state.player_top_level), " ] "));
  draw_record(list, 340, state.player_top_mission, "TOP MISSION", cat("[ ", state.player_top_mission, " ]"));
  if (daily_bonus_offered(game)) {
    draw_bright_text(list, game.advertising.video_loaded() ? "DAILY BONUS[ +$2.00 ]" : "LOADING DAILY BONUS",
                     {200, 495}, fonts::menu_button);
  }
  draw_text(list, "DREVIK INC.", {8, 577}, corner_text);
  if (above(state.bunker_credit, 0)) {
    draw_text(list, cat("VAULT[ $", vault_after_fee(state), " ]"), {392, 577}, corner_text.aligned(Align::right));
  }
}

void add_menu_row(Game& game, std::string_view caption, double y, Key key, std::function<void()> action) {
  add_button(game,
             {.area = centred({200, y}, {220, 52}), .key = key, .pressed_opacity = 0.1, .action = std::move(action)});
  game.stage.on_draw(layers::texts, [caption, y](DrawList& list) {
    draw_bright_text(list, caption, {200, y - 13}, fonts::menu_button);
  });
}

void add_menu(Game& game) {
  const auto quit = [&game] {
    game.platform.quit();
    // A web page that plays another build goes on running, and must not be left black.
    game.stage.request(ScreenId::start_game);
  };
  add_menu_row(game, "NEW", 388, Key::w, [&game] { new_game(game); });
  if (game.state.player_dead == Life::in_progress) {
    add_menu_row(game, "CONTINUE", 448, Key::none, [&game] {
      game.audio.stop(m_setelment);
      load_character_new_system(game);
    });
  }
  if (game.settings.desktop()) add_menu_row(game, "EXIT", 508, Key::none, quit);
  add_daily_bonus_button(game, centred({200, 508}, {260, 46}));
  add_button(game, {.area = {0, 560, 140, 40}, .action = opens(game, ScreenId::credits)});
  // A web page cannot end itself.
  if (!game.settings.browser()) {
    add_sprite(game, {.sheet = pictures::close_mark, .at = {390, 9}, .opacity = steady(0.25)});
    add_button(game, {.area = {380, 0, 20, 17}, .key = Key::escape, .action = quit});
  }
}

// Another copy of the game plays on the same saves: this one reads and writes none of them, and says so.
void open_saves_in_use(Game& game) {
  // The screen says it already: a plate that a lost folder left would say it twice.
  std::erase_if(game.storage.news(), [](const StorageEvent& event) { return event.news == StorageNews::in_use; });
  add_sprite(game, {.sheet = pictures::menu_background1, .opacity = steady(0.7), .layer = layers::background});
  add_sprite(game, {.sheet = pictures::orvane_logo, .at = {190, 190}, .opacity = steady(0.8), .layer = layers::badges});
  game.stage.on_draw(layers::texts, [](DrawList& list) { draw_saves_in_use(list, {200, 330}); });
  const auto quit = [&game] { game.platform.quit(); };
  add_menu_row(game, "EXIT", 508, Key::escape, quit);
}

}  // namespace

void open_start_game(Game& game) {
  if (game.storage.held_elsewhere()) {
    open_saves_in_use(game);
    return;
  }
  // A file that could not be read may have been mended since: the title reads it again, then as long as it shows.
  game.storage.look_again();
  startgame_settings(game);
  load_state(game);
  if (game.storage.leaves_unreadable()) {
    game.stage.every(seconds(2), [&game] {
      if (game.storage.look_again()) game.stage.request(ScreenId::start_game);
    });
  }
  add_music_check(game);
  change_track(game, m_setelment);
  game.audio.fade(s_heart_beat, 0, music_fade_frames);

  add_sprite(game, {.sheet = pictures::menu_background1, .opacity = steady(0.7), .layer = layers::background});
  add_sprite(game, {.sheet = pictures::menu_background, .opacity = steady(0.05), .layer = layers::background});
  add_sprite(game, {.sheet = pictures::orvane_logo, .at = {190, 190}, .opacity = steady(0.8), .layer = layers::badges});
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_head_menu(game, list); });
  // The browser's saves hold a game that this start could not read: it shows no records, and NEW plays unsaved.
  if (game.storage.out_of_reach()) {
    game.stage.on_draw(layers::texts, [](DrawList& list) { draw_saves_out_of_reach(list, {200, 276}); });
  }
  add_menu(game);
  add_fullscreen_toggle(game);
  add_link_buttons(game);
  add_test_button(game);
}

}  // namespace orvane
