/*
 * Updates and draws a picture from its options, which are read afresh each frame, and draws random
 * mirror scales.
 */
#include "ui/sprite.h"

namespace orvane {

void Sprite::update() {
  if (options.each_frame) options.each_frame(options);
  options.opacity.advance();
}

void Sprite::draw(DrawList& list) const {
  // Only drawing is skipped: a hidden sprite still gets its updates, so its pulse and hook run on.
  if (options.shown && !options.shown()) return;
  draw_picture(list, options.sheet, options.at,
               {options.frame, options.opacity.value, options.scale, options.angle, options.tint});
}

Sprite& add_sprite(Game& game, SpriteOptions options) {
  return game.stage.add<Sprite>(std::move(options));
}

Vec random_mirror(Game& game) {
  return {game.looks.pick({-1.0, 1.0}), 1};
}

Vec random_flips(Game& game) {
  return {game.looks.pick({-1.0, 1.0}), game.looks.pick({-1.0, 1.0})};
}

}  // namespace orvane
