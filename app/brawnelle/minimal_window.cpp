// The yardstick for the game's start-up and its idle cost: the same window and
// renderer, one cleared frame presented, then quit. Nothing of the game is loaded.
// Like the game under BRAWNELLE_TRACE=1 it says {"event":"presented"} on stderr
// once the frame is on the screen.
//
//   brawnelle-minimal-window        presents once and quits
//   brawnelle-minimal-window loop   clears and presents at 60 frames a second
//                                   until the window is closed (or SIGTERM)
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "platform/sdl/DesktopRuntime.h"

int main(int argc, char** argv) {
  const bool loop = argc > 1 && std::string_view(argv[1]) == "loop";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Rect usable{};
  const SDL_Point size = platform::InitialWindowSize(SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h : 0);
  SDL_Window* window = SDL_CreateWindow("Brawnelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 next = SDL_GetPerformanceCounter();
  bool running = true, first = true;
  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (first) {
      std::fprintf(stderr, "{\"event\":\"presented\"}\n");
      std::fflush(stderr);
      first = false;
    }
    if (!loop) break;
    next += frequency / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
    else next = now;
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
