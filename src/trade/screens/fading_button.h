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

  bool bright_enough() const { return above(options.opacity.value, 0.1); }
};

}  // namespace orvane
