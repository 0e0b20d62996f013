/*
 * Draws a value as a part of its full length, asking the caller's functions for it again at each
 * draw.
 */
#include "ui/bar.h"

#include <algorithm>

#include "ui/drawing.h"

namespace orvane {
namespace {

class Bar : public Element {
 public:
  explicit Bar(BarOptions options) : Element(options.layer), options_(std::move(options)) {}

  void update() override {
    // The choice is kept for draw, which must show the pulse that advanced here; the other one
    // waits where it stood.
    in_danger_ = options_.danger && options_.danger();
    (in_danger_ ? options_.flash : options_.opacity).advance();
    options_.track.advance();
  }

  void draw(DrawList& list) const override {
    if (options_.shown && !options_.shown()) return;
    draw_rect(list, options_.area, options_.colour, options_.track.value);
    Rect filled = options_.area;
    // A fill of 1.2 stops at the full width, and at 0 draw_rect adds nothing.
    filled.width *= std::clamp(options_.fill(), 0.0, 1.0);
    draw_rect(list, filled, options_.colour, (in_danger_ ? options_.flash : options_.opacity).value);
  }

 private:
  BarOptions options_;
  bool in_danger_ = false;
};

}  // namespace

void add_bar(Game& game, BarOptions options) {
  game.stage.add<Bar>(std::move(options));
}

}  // namespace orvane
