// A button that goes out while it is hidden, and has to fade in again once it is shown.
#pragma once

#include "ui/button.h"

namespace orvane {

class FadingButton : public Button {
 public:
  using Button::Button;

  void update() override {
    if (!shown()) options.opacity.value = 0;
    Button::update();
  }

  bool faded_in() const { return above(options.opacity.value, 0.1); }
};

// The same pulse, started a little further on, so that neighbours do not beat as one.
inline Pulse jittered(Game& game, Pulse pulse) {
  pulse.value += game.looks.pick({0.0, 0.01, 0.02});
  return pulse;
}

}  // namespace orvane
