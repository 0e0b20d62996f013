// An SDL window with nothing in it: what the game's start-up and memory are measured against.
#include <SDL.h>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 600, 900, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  while (!SDL_QuitRequested()) {
    SDL_SetRenderDrawColor(renderer, 200, 120, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
}
