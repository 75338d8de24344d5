// The yardstick for the game's start-up and its idle cost: the same window and
// renderer, one cleared frame presented, then quit. Nothing of the game is loaded.
// Like the game under BRAWNELLE_TRACE=1 it says {"event":"presented"} on stderr
// once the frame is on the screen.
//
//   brawnelle-minimal-window        presents once and quits
//   brawnelle-minimal-window loop   clears and presents at 60 frames a second
//                                   until the window is closed (or SIGTERM)
//   brawnelle-minimal-window picture  the same, drawing one small translucent
//                                   picture as well: what the GL driver costs a
//                                   program once it draws any picture at all
#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "platform/sdl/DesktopRuntime.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const bool picture = mode == "picture";
  const bool loop = mode == "loop" || picture;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Rect usable{};
  const SDL_Point size = platform::InitialWindowSize(SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h : 0);
  SDL_Window* window = SDL_CreateWindow("Brawnelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_Texture* texture = nullptr;
  if (picture) {
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)) {
      SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 160, 64, 128));
      texture = SDL_CreateTextureFromSurface(renderer, surface);
      SDL_FreeSurface(surface);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 next = SDL_GetPerformanceCounter();
  bool running = true, first = true;
  while (running) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (texture) {
      const SDL_FRect at{16, 16, 96, 96};
      SDL_RenderCopyF(renderer, texture, nullptr, &at);
    }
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
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
