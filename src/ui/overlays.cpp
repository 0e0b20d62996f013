/*
 * Puts the effects that cover a whole screen on the stage as elements that run by themselves. The
 * fade-in removes itself when it is done, while the fade-out stays and counts its frames. fade_out
 * and frames_faded_out keep no pointer to it but look it up on the stage.
 */
#include "ui/overlays.h"

#include "core/tuning.h"
#include "ui/pictures.h"
#include "ui/save_news.h"
#include "ui/sprite.h"

namespace orvane {
namespace {

class FadeOut : public Element {
 public:
  FadeOut() : Element(layers::fades) {}
  void update() override { ++age; }
  // The product grows past 1 as age counts on; draw_rect caps it, so the screen stays covered.
  void draw(DrawList& list) const override { draw_rect(list, whole_screen, background_colour, age * fade_speed); }

  int age = 0;
};

class FadeIn : public Element {
 public:
  FadeIn() : Element(layers::fades) {}
  void update() override {
    opacity_ -= fade_speed;
    if (opacity_ <= 0) remove();
  }
  void draw(DrawList& list) const override { draw_rect(list, whole_screen, background_colour, opacity_); }

 private:
  double opacity_ = 1;
};

class FlickerFilter : public Element {
 public:
  explicit FlickerFilter(Game& game) : Element(layers::filters), game_(game), timer_(*this, [this] { jump(); }) {
    // The first jump picks the flips and starts the timer, and each later one sets it again.
    // Without this call the filter would never change.
    jump();
  }
  void draw(DrawList& list) const override {
    if (!game_.state.screenflicker_state) return;
    draw_picture(list, pictures::flicker_filter, screen_centre, {.opacity = 0.04, .scale = flips_});
  }

 private:
  void jump() {
    flips_ = random_flips(game_);
    timer_.set(game_.looks.roll(60, 180));
  }

  Game& game_;
  Timer timer_;
  Vec flips_;
};

// Stands in for a desktop's own pointer while that is inside the screen.
class MouseCourser : public Element {
 public:
  explicit MouseCourser(Game& game) : Element(layers::cursor), game_(game) {}

  void update() override {
    const Input& input = game_.stage.input();
    // The edge is left out, so the system pointer is back before the pointer leaves the 400 by 600
    // screen.
    const bool inside = input.hovering && Rect{1, 1, 397, 597}.contains(input.pointer);
    game_.platform.show_system_pointer(!inside);
    // Outside, 0.7 fades away in about seven frames, at the last place inside. Below 0
    // draw_picture draws nothing.
    opacity_ = inside ? 0.7 : opacity_ - 0.1;
    if (inside) tip_ = input.pointer;
  }
  void draw(DrawList& list) const override {
    // Pictures are centred on their point, so half the size, 10 by 10, brings the top left corner
    // to the tip.
    draw_picture(list, pictures::mouse_courser, tip_ + pictures::mouse_courser.size * 0.5, {.opacity = opacity_});
  }

 private:
  Game& game_;
  Vec tip_;
  double opacity_ = 0;
};

}  // namespace

void fade_out(Game& game) {
  // A second fade would darken the screen twice as fast, so a repeated call changes nothing.
  if (game.stage.find<FadeOut>() == nullptr) game.stage.add<FadeOut>();
}

int frames_faded_out(const Game& game) {
  const FadeOut* fade = game.stage.find<FadeOut>();
  return fade != nullptr ? fade->age : 0;
}

void add_overlays(Game& game) {
  game.stage.add<FadeIn>();
  game.stage.add<FlickerFilter>(game);
  add_sprite(game, {.sheet = pictures::shadow_filter, .layer = layers::filters});
  game.stage.add<MouseCourser>(game);
  add_save_news(game);
}

void add_backdrop(Game& game) {
  add_sprite(game, {.sheet = pictures::screen_background, .layer = layers::background});
}

}  // namespace orvane
