/*
 * Builds the in-game menu: two volume rows, a flicker toggle, links and the ways out. The controls
 * write straight into the game state and save the sound settings after each change. The callbacks
 * for drawing and updating read that state again whenever they run, so a change shows without the
 * controls having to refresh anything.
 */
#include <algorithm>
#include <cmath>

#include "core/music.h"
#include "core/save_files.h"
#include "core/screens/links.h"
#include "core/screens/menu_parts.h"
#include "core/screens/screens.h"
#include "engine/strings.h"
#include "ui/bar.h"
#include "ui/button.h"
#include "ui/overlays.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

constexpr TextStyle centred_text{.align = Align::centre};
constexpr TextStyle dim_text{.colour = colours::olive, .shadow = std::nullopt, .opacity = 1};

// The ends get words and the steps between them a number in tenths: 0.5 gives "[5]".
std::string volume_text(double volume) {
  if (at_least(volume, 1)) return "MAX";
  if (at_most(volume, 0)) return "OFF";
  return cat("[", std::round(volume * 10), "]");
}

void change_volume(Game& game, double& volume, int tenths) {
  // Counts in whole tenths, so repeated steps do not pile up rounding errors: 0.3 becomes 3, then
  // 4, then 0.4. At full volume a further step up gives 11, which is clamped to 10.
  const double changed = std::clamp(std::round(volume * 10) + tenths, 0.0, 10.0) / 10;
  // Must come before the assignment below. For the music row `volume` is state.music_volume
  // itself, and set_music_volume needs the old value there to recognise a replaced track. The
  // address tells the two rows apart.
  if (&volume == &game.state.music_volume) set_music_volume(game, changed);
  volume = changed;
  save_sound(game);
}

// `volume` must be a field of the game state, not a local: the button, bar and text callbacks keep
// a reference to it after this function has returned.
void add_volume_row(Game& game, std::string_view label, double y, double& volume) {
  for (const auto& [x, tenths] : {std::pair{45.0, -1}, std::pair{355.0, 1}}) {
    add_button(game, {.area = centred({x, y}, {40, 40}),
                      .family = families::setting,
                      .opacity = {.value = 0.08, .low = 0.07, .high = 0.08, .step = 0.001},
                      .pressed_opacity = 0.14,
                      .released_opacity = 0.08,
                      .action = [&game, &volume, tenths = tenths] { change_volume(game, volume, tenths); }});
  }
  add_bar(game, {.area = {125, y - 12, 165, 24},
                 .fill = [&volume] { return volume; },
                 .opacity = {.value = game.looks.pick({0.18, 0.21, 0.24}), .low = 0.18, .high = 0.24, .step = 0.001},
                 .track = {.value = game.looks.pick({0.04, 0.05, 0.06}), .low = 0.04, .high = 0.06, .step = 0.001}});
  game.stage.on_draw(layers::texts, [label, y, &volume](DrawList& list) {
    draw_text(list, label, {70, y - 8}, dim_text);
    draw_text(list, volume_text(volume), {330, y - 8}, dim_text.aligned(Align::right));
    draw_text(list, "-", {45, y - 10}, centred_text);
    draw_text(list, "+", {355, y - 10}, centred_text);
  });
}

void add_flicker_toggle(Game& game) {
  Button& toggle = add_button(game, {.area = centred({45, 300}, {48, 48}),
                                     .family = families::setting,
                                     .picture = pictures::screenflicker_state,
                                     .opacity = {.value = 0.4, .low = 0.37, .high = 0.4, .step = 0.001},
                                     .pressed_opacity = 0.14,
                                     .released_opacity = 0.5,
                                     .action = [&game] {
                                       game.state.screenflicker_state = !game.state.screenflicker_state;
                                       save_sound(game);
                                     }});
  // The picture's frame is taken from the setting at each update, so it is right when the screen
  // opens as well as after a press. The reference to the button must stay good for as long as this
  // callback runs.
  game.stage.on_update([&game, &toggle] { toggle.frame = game.state.screenflicker_state ? 1 : 0; });
}

// Neither way out ends the character: CONTINUE brings it back from its last save.
void add_ways_out(Game& game) {
  constexpr Vec exit_at{200, 300};
  add_sprite(game, {.sheet = pictures::exit_mark, .at = exit_at, .opacity = steady(0.4)});
  add_button(
      game, {.area = centred(exit_at, {56, 48}), .pressed_opacity = 0.14, .action = opens(game, ScreenId::start_game)});

  // The picture starts invisible and gains 0.1 of opacity a frame, so it is full after about ten
  // frames.
  const auto bleed = [&game] {
    add_sprite(game, {.sheet = pictures::picture_seppuku,
                      .opacity = steady(0),
                      .layer = layers::effects,
                      .each_frame = [](SpriteOptions& picture) { picture.opacity.value += 0.1; }});
  };
  // The press starts the picture, and the action then goes to the same start screen as the plain
  // exit above.
  add_button(game, {.area = centred({200, 490}, {240, 40}),
                    .family = {.fades_out = true, .sound = s_hit2, .delay = alarm_scene},
                    .opacity = {.value = game.looks.pick({0.03, 0.04, 0.05}), .low = 0.03, .high = 0.05, .step = 0.001},
                    .pressed_opacity = 0.14,
                    .on_press = bleed,
                    .action = opens(game, ScreenId::start_game)});
}

void draw_menu_texts(const Game& game, DrawList& list) {
  draw_text(list, "<- back", {10, 10}, {.opacity = 0.7});
  draw_text(list, "perform divine seppuku..", {200, 480}, centred_text.at_opacity(0.6));
  if (!game.settings.testing()) {
    draw_text(list, game.settings.browser() ? "please leave a good review.." : "please leave a review..", {200, 530},
              centred_text.coloured(colours::olive));
  }
  // Asked anew at each drawing, so wording and colour change together if saving stops while the
  // menu is open.
  draw_text(list, game.storage.saving() ? "Progress is automatically saved.." : "Progress is NOT being saved now..",
            {200, 577}, game.storage.saving() ? centred_text : centred_text.coloured(colours::orange));
}

}  // namespace

void open_ingame_menu(Game& game) {
  add_backdrop(game);
  add_pinup_girl(game, {200, 180});
  add_button(game, {.area = {0, 0, 110, 44}, .key = Key::escape, .action = returns_to_game(game)});
  add_volume_row(game, "SFX", 360, game.state.sfx_volume);
  add_volume_row(game, "MUSIC", 420, game.state.music_volume);
  add_flicker_toggle(game);
  add_fullscreen_toggle(game);
  add_ways_out(game);
  add_link_buttons(game);
  add_review_button(game);
  game.stage.on_draw(layers::texts, [&game](DrawList& list) { draw_menu_texts(game, list); });
}

}  // namespace orvane
