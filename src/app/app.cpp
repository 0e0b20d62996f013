#include "app/app.h"

#include "app/screen_table.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

void open_screen(Game& game, ScreenId number) {
  screen_numbered(number).open(game);
  add_overlays(game);
}

}  // namespace

App::App(Platform& platform, const Settings& settings) : game(platform, settings, open_screen) {
  game.stage.request(ScreenId::start_game);
  game.stage.settle();
  game.stage.draw(draw_list_);
}

const DrawList& App::frame(const Input& input) {
  game.stage.step(input);
  game.audio.step();
  game.stage.draw(draw_list_);
  return draw_list_;
}

}  // namespace orvane
