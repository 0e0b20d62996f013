// The one button of the game. A family says how a press plays out; the options say where it is and what it does.
#pragma once

#include <functional>
#include <optional>

#include "core/game.h"
#include "core/sounds.h"
#include "core/tuning.h"
#include "ui/layers.h"
#include "ui/pulse.h"
#include "ui/style.h"

namespace orvane {

struct ButtonFamily {
  bool acts_while_held = false;
  bool fades_out = false;
  std::optional<Sound> sound = s_select;
  int delay = 0;                     // frames from the press to the action; 0 acts at once
  std::optional<int> reopens_after;  // frames from the action until input opens; none leaves that to what follows
  int wakes_after = alarm_scene;     // frames from its creation until it opens input
};

namespace families {
inline constexpr ButtonFamily press{.fades_out = true, .delay = alarm_scene};
inline constexpr ButtonFamily silent_press{.fades_out = true, .sound = std::nullopt, .delay = alarm_scene};
inline constexpr ButtonFamily held_press{.acts_while_held = true, .fades_out = true, .delay = alarm_scene};
inline constexpr ButtonFamily repeat{.delay = button_click_speed, .reopens_after = button_click_speed};
inline constexpr ButtonFamily setting{.delay = 2, .reopens_after = button_click_speed};
inline constexpr ButtonFamily link{.acts_while_held = true, .delay = 5, .reopens_after = 5};
}  // namespace families

struct ButtonOptions {
  Rect area;
  ButtonFamily family = families::press;
  Key key = Key::none;
  Key second_key = Key::none;

  std::optional<Sheet> picture;  // drawn in the middle of the area, in place of a plate
  Colour colour = colours::plate;
  Pulse opacity = steady(0);
  std::optional<double> pressed_opacity;
  std::optional<double> released_opacity;  // after the action; without it a steady button goes back to its own
  int layer = layers::buttons;

  std::function<bool()> shown;     // a hidden button is not drawn and takes no press
  std::function<bool()> enabled;   // a disabled one is drawn, and takes no press
  std::function<void()> on_press;  // at the press itself
  std::function<void()> action;    // after the family's delay
};

class Button : public Element {
 public:
  // Closes the input lock, and opens it again after the family's `wakes_after`.
  Button(Game& game, ButtonOptions initial);

  void handle(const Input& input) override;
  void update() override { options.opacity.advance(); }
  void draw(DrawList& list) const override;

  bool shown() const { return !options.shown || options.shown(); }

  ButtonOptions options;
  int frame = 0;  // of its picture

 protected:
  Game& game_;

 private:
  bool pointer_asks(const Input& input);
  void press();
  void act();

  double resting_opacity_;
  bool hold_has_acted_ = false;
  Timer action_timer_;
  Timer reopen_timer_;
  Timer repeat_pause_;
};

Button& add_button(Game& game, ButtonOptions options);

// The most common actions: asking for a screen, and for the screen of play that was open last.
std::function<void()> opens(Game& game, ScreenId screen);
std::function<void()> returns_to_game(Game& game);

}  // namespace orvane
