// An hour of "autotest" frames, painted in a real window as fast as the machine allows. Prints the memory in use.
#include <cstdio>
#include <fstream>
#include <string>

#include "drive/headless_game.h"
#include "platform/sdl/painter.h"

namespace {

double resident_mebibytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmRSS:") {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

}  // namespace

int main() {
  using namespace orvane;

  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Orvane", 0, 0, 600, 900, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  XWindow server;
  server.open(window);
  Painter painter(assets_directory(), server);
  MemoryFiles files;
  HeadlessGame run(files, {.platform = Build::autotest, .seed = 1});

  // A screen lasts at least 14 frames, so painting every tenth still loads every card and its texts.
  constexpr int stride = 10;
  for (int minute = 1; minute <= 60; ++minute) {
    for (int frame = 0; frame < seconds(60); frame += stride) {
      run.frames(stride);
      painter.paint(renderer, run.app.draw_list());
      painter.present();
    }
    run.platform.started_sounds.clear();
    if (minute % 10 == 0) std::printf("after %d minutes: %.1f MiB\n", minute, resident_mebibytes());
  }
}
