/*
 * Shows the report on a finished life. open_death first marks the player dead and saves, then sets
 * the music, the picture and the texts, and near the end the ways out: closing always, reviving
 * only if it is on offer. The report's figures are read from GameState at each drawing and not
 * copied, so they follow a change made while the screen is open.
 */
#include "advertising/rewards.h"
#include "advertising/screens/reward_buttons.h"
#include "combat/screens/screens.h"
#include "core/music.h"
#include "core/save_files.h"
#include "core/screens/links.h"
#include "core/standing.h"
#include "engine/strings.h"
#include "explore/heartbeat.h"
#include "ui/button.h"
#include "ui/overlays.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

constexpr TextStyle heading{.align = Align::centre, .colour = colours::olive, .shadow = std::nullopt, .opacity = 0.7};
constexpr TextStyle entry{.align = Align::centre, .shadow = std::nullopt, .opacity = 0.9};

void draw_record(DrawList& list, double y, std::string_view label, std::string_view value) {
  // Labels end at x 120 and values are centred on 200 within 152, so a value spans 124 to 276 and
  // does not run into its label.
  draw_text(list, label, {120, y}, entry.aligned(Align::right).at_opacity(0.7));
  draw_text(list, value, {200, y}, entry.within(152));
}

void draw_dead_ui(const GameState& state, DrawList& list) {
  draw_text(list, "-   -   -   [  DEATH REPORT  ]   -   -   -", {200, 10}, heading.at_opacity(0.9));
  draw_record(list, 190, "NAME[", state.player_name);
  draw_record(list, 210, "RANK[", cat(state.player_character, " [ ", rank_numeral(state.player_level), " ]"));
  draw_record(list, 230, "DAYS[", cat(state.day));
  draw_record(list, 250, "MISSION[", cat(state.mission_completed));
  draw_text(list, "-   -   -   -   -   -   -", {200, 266}, heading.at_opacity(0.3));

  draw_text(list, "-   -   [  !  ]   -   -", {200, 305}, heading);
  draw_text(
      list, cat("Day ", state.day, ", ", state.card_description), {200, 330},
      {.align = Align::centre, .shadow = Shadow{.offset = {1, 0}}, .opacity = 0.8, .wrap = 370, .line_height = 18});

  draw_text(list, "-   [  VAULT  ]   -", {200, 430}, heading);
  draw_text(list, cat("[ $", vault_after_fee(state), " ] available in next adventure.."), {200, 450}, entry);
  draw_text(
      list, "ORVANE..", {200, 580},
      {.font = fonts::description_small, .align = Align::centre, .shadow = Shadow{.offset = {0, 0}}, .opacity = 0.3});
}

// Draws the caption of a way out, and returns the area of its button.
Rect add_caption(Game& game, std::string_view caption, double x) {
  // The drawing runs after this function has returned and holds only a view of the caption, so
  // pass text that lives as long as the screen, such as a literal.
  game.stage.on_draw(layers::texts, [caption, x](DrawList& list) {
    draw_text(list, caption, {x, 520}, {.align = Align::centre, .opacity = 0.9});
  });
  return centred({x, 528}, {140, 48});
}

void add_ways_out(Game& game) {
  const bool revive = revive_offered(game);
  // Alone, the close button stands in the middle at 200; with a revive button the two sit 75 to
  // either side, at 125 and 275.
  add_button(game, {.area = add_caption(game, "CLOSE..", revive ? 125 : 200),
                    .key = Key::w,
                    .second_key = Key::escape,
                    .opacity = {.value = 0.1, .low = 0.1, .high = 0.15, .step = 0.002},
                    .pressed_opacity = 0.15,
                    .action = opens(game, ScreenId::start_game)});
  if (revive) add_revive_button(game, add_caption(game, "REVIVE..", 275));
}

}  // namespace

void open_death(Game& game) {
  // Set before the saves, so that the stored game already counts this life as over if the program
  // ends here.
  game.state.player_dead = Life::dead;
  save_character_new_system(game);
  save_state(game);
  heartbeat(game);
  add_music_check(game);
  start_track(game, m_alert);

  add_backdrop(game);
  add_sprite(game, {.sheet = pictures::death_picture, .at = {200, 106}, .opacity = steady(0.9)});
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_dead_ui(game.state, list); });
  add_ways_out(game);
  add_link_buttons(game);
}

}  // namespace orvane
