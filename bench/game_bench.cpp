// What a frame, a card and a save cost without a window. docs/performance.md has the figures.
#include <benchmark/benchmark.h>

#include "cards/card.h"
#include "character/new_game.h"
#include "core/save_files.h"
#include "drive/headless_game.h"
#include "encounters/draw.h"

namespace orvane {
namespace {

// A game built afresh for one benchmark run, so what one leaves behind cannot slow or speed the
// next. The new game must come before the card, which is shown in that game's state.
struct Scene {
  explicit Scene(std::string_view card) {
    run.call(new_game);
    run.call([card](Game& game) { show_card(game, card); });
  }

  // Declared before run, which is built on it, so that it is constructed first and destroyed last.
  MemoryFiles files;
  HeadlessGame run{files, {.seed = 1}};
};

void frame(benchmark::State& timing, ScreenId screen, std::string_view card) {
  Scene scene(card);
  scene.run.open(screen);
  // Outside the KeepRunning loop, so the cost of opening the screen and of its first 30 frames
  // stays out of the figure.
  scene.run.frames(30);
  while (timing.KeepRunning()) benchmark::DoNotOptimize(scene.run.app.frame({}));
}
BENCHMARK_CAPTURE(frame, explore, ScreenId::explore, "Gas Station");
BENCHMARK_CAPTURE(frame, fight, ScreenId::fight, "Scorpion");
BENCHMARK_CAPTURE(frame, merchant, ScreenId::bunker_merchant, "Bunker");

void draw_card(benchmark::State& timing, const char* location) {
  Scene scene("Bunker");
  while (timing.KeepRunning()) {
    // Set again before each draw, so that all of them start from the same place whatever the last
    // draw left here.
    scene.run.state.location = location;
    draw_random_encounter(scene.run.game);
  }
}
BENCHMARK_CAPTURE(draw_card, on_the_road, "Wasteland");
BENCHMARK_CAPTURE(draw_card, in_a_place, "Shopping Mall");

void save(benchmark::State& timing) {
  Scene scene("Bunker");
  while (timing.KeepRunning()) {
    ++scene.run.state.day;  // an unchanged file is not written
    save_character_new_system(scene.run.game);
  }
}
BENCHMARK(save);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
