/*
 * Builds the buttons that play a video for a reward. A press records which reward is wanted, and
 * the action then shows the video; paying is left to the answers that come back later. One opacity
 * value ties a button to the service: it is held at zero while no video is loaded, and a button
 * that faint takes no press.
 */
#include "advertising/screens/reward_buttons.h"

#include "advertising/rewards.h"
#include "ui/button.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

// Invisible until a video is loaded; then it fades in, and takes a press once it can be seen.
void add_video_button(Game& game, Rect area, Pulse pulse, VideoReward reward, bool (*offered)(const Game&)) {
  Button& button = add_button(game, {.area = area,
                                     .family = {.acts_while_held = true, .reopens_after = alarm_scene},
                                     .opacity = pulse,
                                     .pressed_opacity = 0.2,
                                     .shown = [&game, offered] { return offered(game); },
                                     .on_press = [&game, reward] { game.state.video_reward = reward; },
                                     .action = [&game] { game.advertising.show_video(); }});
  // A reference into the button itself, shared by the two closures below, so both see the value
  // that the pulse changes.
  double& opacity = button.options.opacity.value;
  // From zero, the daily bonus's step of 0.003 needs 17 steps to pass this, at 0.051.
  button.options.enabled = [&opacity] { return above(opacity, 0.05); };
  game.stage.on_update([&game, &opacity] {
    if (!game.advertising.video_loaded()) opacity = 0;
  });
}

}  // namespace

void add_daily_bonus_button(Game& game, Rect area) {
  ad_service_activate(game);
  // Asks only for a phone: a bonus already taken today still gets its button, which the shown test
  // then hides.
  if (!game.settings.phone()) return;
  add_video_button(game, area, {.low = 0.08, .high = 0.1, .step = 0.003}, VideoReward::daily_bonus,
                   daily_bonus_offered);
}

void add_revive_button(Game& game, Rect area) {
  if (!revive_offered(game)) return;
  ad_service_activate(game);
  add_video_button(game, area, {.low = 0.1, .high = 0.15, .step = 0.002}, VideoReward::daily_recover, revive_offered);

  Sprite& placeholder = add_sprite(
      game,
      {.sheet = pictures::extra_life_icon, .at = area.centre(), .opacity = {.low = 0.18, .high = 0.2, .step = 0.003}});
  // Holds the place of the button while it is invisible, and removes itself once a video is
  // loaded.
  placeholder.options.each_frame = [&game, &placeholder](SpriteOptions& /*options*/) {
    if (game.advertising.video_loaded()) placeholder.remove();
  };
}

}  // namespace orvane
