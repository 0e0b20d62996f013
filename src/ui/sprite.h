// A picture that stands on a screen.
#pragma once

#include <functional>

#include "core/game.h"
#include "ui/drawing.h"
#include "ui/layers.h"
#include "ui/pulse.h"

namespace orvane {

struct SpriteOptions {
  Sheet sheet;
  int frame = 0;
  Vec at = screen_centre;
  Vec scale = {1, 1};
  double angle = 0;
  Colour tint = colours::white;
  Pulse opacity = steady(1);
  int layer = layers::pictures;
  std::function<bool()> shown;                     // always, when not given
  std::function<void(SpriteOptions&)> each_frame;  // before the pulse moves
};

class Sprite : public Element {
 public:
  explicit Sprite(SpriteOptions initial) : Element(initial.layer), options(std::move(initial)) {}

  void update() override;
  void draw(DrawList& list) const override;

  SpriteOptions options;
};

Sprite& add_sprite(Game& game, SpriteOptions options);

// Scales for a picture that is mirrored at random: left to right, or on both axes.
Vec random_mirror(Game& game);
Vec random_flips(Game& game);

}  // namespace orvane
