/*
 * Adds two pieces of decoration and control that menu screens share, each placed on whichever
 * screen is being built when it is called.
 */
#include "core/screens/menu_parts.h"

#include "ui/button.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {

void add_pinup_girl(Game& game, Vec at) {
  // Frames count from 0, so with seven figures the last is 6. The roll comes first because the
  // shift below depends on it.
  const int frame = game.looks.roll(0, pictures::pinup_girl.frames - 1);
  // The last figure is lopsided, and would touch the credits' link buttons.
  if (frame == pictures::pinup_girl.frames - 1 && game.stage.screen() == ScreenId::credits) at.x -= 20;
  add_sprite(game, {.sheet = pictures::pinup_girl,
                    .frame = frame,
                    .at = at,
                    .scale = random_mirror(game) * 0.9,
                    .opacity = {.value = 0.4, .low = 0.3, .high = 0.5, .step = 0.0005}});
}

void add_fullscreen_toggle(Game& game) {
  if (!game.settings.desktop()) return;
  // The title's handbook link has this same centre, but shows only in a browser, where this button
  // is never added.
  add_button(game, {.area = centred({365, 35}, {36, 36}),
                    .family = families::link,
                    .picture = pictures::fullscreen,
                    .opacity = steady(0.2),
                    .pressed_opacity = 0.6,
                    .action = [&game] { game.platform.toggle_fullscreen(); }});
}

}  // namespace orvane
