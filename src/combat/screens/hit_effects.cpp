/*
 * Puts short-lived pictures over the fight: hits on the opponent, blood, flame and shocks on the
 * player, and a flash over the whole screen. Each look is a constant Effect, which show turns into
 * a FadingPicture with a rolled angle and flip; the picture then stays on the stage until it has
 * faded out. The flash skips show and needs no rolls. show_blows empties the notes that the rules
 * left in the game state, so a blow is shown once.
 */
#include "combat/screens/hit_effects.h"

#include <algorithm>
#include <utility>

#include "combat/screens/notices.h"
#include "core/sounds.h"
#include "explore/screens/screens.h"
#include "ui/pictures.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

struct Effect {
  Sheet sheet;
  double opacity;
  double fade;     // a frame
  int spread = 0;  // how far from the middle of the opponent it may appear
  double scale = 1;
  bool varies = false;  // starts on any of its first four frames
  bool plays = false;
  bool thuds = false;
  int layer = layers::effects;
};

// An explosion starts at opacity 1 and loses 0.03 an update, so it is gone on the 34th and shows
// at most 16 steps of its sheet.
constexpr int ticks_per_frame = 2;

// clang-format off
constexpr EnumArray<HitEffect, Effect, 8> on_opponent{{{
    {.sheet = pictures::melee_screen,     .opacity = 0.8, .fade = 0.04, .spread = 50, .varies = true},
    {.sheet = pictures::bullet_screen,    .opacity = 0.8, .fade = 0.06, .spread = 40, .varies = true},
    {.sheet = pictures::laser_screen,     .opacity = 0.8, .fade = 0.02, .spread = 40, .varies = true},
    {.sheet = pictures::explosion_screen, .opacity = 1,   .fade = 0.03, .spread = 70, .scale = 0.75, .plays = true},
    {.sheet = pictures::explosion_screen, .opacity = 1,   .fade = 0.03, .spread = 70, .plays = true},
    {.sheet = pictures::flamer_screen,    .opacity = 1,   .fade = 0.04, .spread = 60, .plays = true},
    {.sheet = pictures::electric_screen,  .opacity = 0.6, .fade = 0.1,  .spread = 50, .scale = 0.7, .plays = true,
     .thuds = true},
    {.sheet = pictures::electric_screen,  .opacity = 0.6, .fade = 0.1,  .spread = 50, .scale = 0.5, .plays = true,
     .thuds = true},
}}};

constexpr Effect laser_explosion_screen{
    .sheet = pictures::laser_explosion_screen, .opacity = 0.8, .fade = 0.03, .varies = true, .plays = true};
constexpr Effect player_blood_screen{
    .sheet = pictures::player_blood_screen, .opacity = 0.8, .fade = 0.02, .varies = true, .thuds = true};
constexpr Effect player_flamer_screen{
    .sheet = pictures::flamer_screen, .opacity = 0.8, .fade = 0.04, .varies = true, .plays = true,
    .layer = layers::badges};
constexpr Effect player_electric_screen{
    .sheet = pictures::electric_screen, .opacity = 0.8, .fade = 0.1, .scale = 0.6, .plays = true, .thuds = true,
    .layer = layers::badges};
// Starting at 0.12 and losing 0.02 an update, it is gone after about six updates.
constexpr Effect flash{.sheet = pictures::flash, .opacity = 0.12, .fade = 0.02, .layer = layers::fades};
// clang-format on

class FadingPicture : public Element {
 public:
  FadingPicture(const Effect& effect, Vec at, PictureStyle style)
      : Element(effect.layer), effect_(effect), at_(at), style_(style) {
    style_.opacity = effect.opacity;
  }

  void update() override {
    style_.opacity -= effect_.fade;
    // A sheet that runs out before the fade does holds its last frame.
    if (effect_.plays && ++age_ % ticks_per_frame == 0) {
      style_.frame = std::min(style_.frame + 1, effect_.sheet.frames - 1);
    }
    if (at_most(style_.opacity, 0)) remove();
  }
  void draw(DrawList& list) const override { draw_picture(list, effect_.sheet, at_, style_); }

 private:
  // Kept by reference, so an effect must outlive its picture. The constants above do; a local
  // Effect would not.
  const Effect& effect_;
  Vec at_;
  PictureStyle style_;
  int age_ = 0;
};

// Returns a double because the braces that build a Vec or a PictureStyle would reject a rolled int
// as narrowing.
double roll(Game& game, int low, int high) {
  return game.looks.roll(low, high);
}

void show(Game& game, const Effect& effect, Vec at) {
  // The starting frame is rolled without a look at the sheet, so a varying effect needs at least
  // four frames.
  const PictureStyle style{.frame = effect.varies ? game.looks.roll(0, 3) : 0,
                           .scale = random_flips(game) * effect.scale,
                           .angle = roll(game, 0, 360)};
  game.stage.add<FadingPicture>(effect, at, style);
  if (!effect.thuds) return;
  // Effects come in pairs, and one thud is enough.
  for (const Sound thud : hit_sfx_b) game.audio.stop(thud);
  game.play(game.looks.pick(hit_sfx_b));
}

void show_on_player(Game& game, const Effect& effect) {
  show(game, effect, {roll(game, 20, 70), roll(game, 530, 570)});
}

}  // namespace

// The spread counts both ways on both axes: with 50, the picture lands up to 50 left or right of
// the middle and up to 50 above or below it.
void show_hit(Game& game, HitEffect effect) {
  const int spread = on_opponent[effect].spread;
  const Vec at = fight_picture_centre + Vec{roll(game, -spread, spread), roll(game, -spread, spread)};
  show(game, on_opponent[effect], at);
  // Both laser pictures share one spot, but each rolls its own angle.
  if (effect == HitEffect::laser_screen) show(game, laser_explosion_screen, at);
}

void show_flash(Game& game) {
  game.stage.add<FadingPicture>(flash, screen_centre, PictureStyle{});
}

void show_blows(Game& game) {
  const Blows blows = std::exchange(game.state.unseen_blows, {});
  if (blows.wounded) {
    show_on_player(game, player_blood_screen);
    show_on_player(game, player_blood_screen);
  }
  if (blows.burned) {
    show_on_player(game, player_flamer_screen);
    game.play(s_flamethrower);
  }
  // One landed hand weapon can bring two shocks, and each gets its own picture.
  for (int shock = 0; shock < blows.shocks; ++shock) show_on_player(game, player_electric_screen);
  if (blows.struck_back) show_hit(game, HitEffect::electric_screen);
  if (!blows.armor_broken.empty()) armor_break_notification(game, blows.armor_broken);
}

}  // namespace orvane
