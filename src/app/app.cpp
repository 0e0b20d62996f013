/*
 * Runs one frame of the game from input to draw list, and builds each screen together with its
 * overlays and drivers. The constructor draws too, so there is a picture before the first frame.
 */
#include "app/app.h"

#include "advertising/rewards.h"
#include "app/screen_table.h"
#include "autotest/screens/drivers.h"
#include "ui/overlays.h"

namespace orvane {
namespace {

void open_screen(Game& game, ScreenId number) {
  screen_numbered(number).open(game);
  add_overlays(game);
  add_autotest_drivers(game);
}

}  // namespace

App::App(Platform& platform, const Settings& settings) : game(platform, advertising, settings, open_screen) {
  game.stage.request(ScreenId::start_game);
  game.stage.settle();
  game.stage.draw(draw_list_);
}

const DrawList& App::frame(const Input& input) {
  // Comes before the service's step, so answers queued by that step are acted on in the next
  // frame.
  handle_ad_answers(game);
  game.stage.step(advertising.step(input));
  game.audio.step();
  game.stage.draw(draw_list_);
  // Drawn last, to cover the game.
  advertising.draw(draw_list_);
  return draw_list_;
}

}  // namespace orvane
