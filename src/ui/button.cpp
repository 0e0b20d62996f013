/*
 * Carries a press from the pointer or a key through the shared input lock to the button's action.
 * handle decides whether the press counts, press closes the lock and starts the delay, and act
 * runs the action and may open the lock again. The family sets the timing of each step.
 */
#include "ui/button.h"

#include "ui/drawing.h"
#include "ui/input_lock.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

// Longer than an ordinary click, so that one click acts once.
constexpr int first_repeat_frames = 18;

}  // namespace

Button::Button(Game& game, ButtonOptions initial)
    : Element(initial.layer),
      options(std::move(initial)),
      game_(game),
      resting_opacity_(options.opacity.value),
      action_timer_(*this, [this] { act(); }),
      reopen_timer_(*this, [&game] { button_state(game); }),
      repeat_pause_(*this, [] {}) {
  lock_input(game);
  reopen_timer_.set(options.family.wakes_after);
}

bool Button::pointer_asks(const Input& input) {
  // A new press or a release ends the old hold, even outside the area, so this comes before the
  // area test.
  if (input.pressed || !input.held) {
    hold_has_acted_ = false;
    repeat_pause_.cancel();
  }
  if (!options.area.contains(input.pointer)) return false;
  return options.family.acts_while_held ? input.held && !repeat_pause_.running() : input.pressed;
}

void Button::handle(const Input& input) {
  const bool by_pointer = pointer_asks(input);
  if (!by_pointer && !input.keys.has(options.key) && !input.keys.has(options.second_key)) return;
  // Another button may open the lock early; pressing on would then put the action off for ever.
  if (action_timer_.running()) return;
  if (!input_open(game_) || !shown() || (options.enabled && !options.enabled())) return;
  // Only the first act of a hold sets this pause: with a delay of 5 it lasts 23 frames. Later
  // repeats wait for the action and the lock alone.
  if (by_pointer && !hold_has_acted_) {
    hold_has_acted_ = true;
    repeat_pause_.set(options.family.delay + first_repeat_frames);
  }
  press();
}

void Button::press() {
  lock_input(game_);
  if (options.pressed_opacity) options.opacity.value = *options.pressed_opacity;
  if (options.family.fades_out) fade_out(game_);
  if (options.family.sound) game_.play(*options.family.sound);
  if (options.on_press) options.on_press();
  options.family.delay > 0 ? action_timer_.set(options.family.delay) : act();
}

void Button::act() {
  if (options.released_opacity) {
    options.opacity.value = *options.released_opacity;
  } else if (options.opacity.step == 0) {
    // Undoes pressed_opacity for a steady button; a pulsing one swings on from where it is.
    options.opacity.value = resting_opacity_;
  }
  if (options.action) options.action();
  // With no value the lock stays closed here, and something else must open it. A 0 opens it at
  // once, without the timer.
  if (const std::optional<int> frames = options.family.reopens_after) {
    *frames > 0 ? reopen_timer_.set(*frames) : button_state(game_);
  }
}

void Button::draw(DrawList& list) const {
  if (!shown()) return;
  if (options.picture) {
    draw_picture(list, *options.picture, options.area.centre(), {.frame = frame, .opacity = options.opacity.value});
  } else {
    draw_plate(list, options.area, options.opacity.value, options.colour);
  }
}

Button& add_button(Game& game, ButtonOptions options) {
  return game.stage.add<Button>(game, std::move(options));
}

std::function<void()> opens(Game& game, ScreenId screen) {
  return [&game, screen] { game.stage.request(screen); };
}

std::function<void()> returns_to_game(Game& game) {
  // The screen is read when the action runs, so a later change of return_to_game counts.
  return [&game] { game.stage.request(game.state.return_to_game); };
}

}  // namespace orvane
