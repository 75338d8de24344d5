// Drawing one 720 x 1280 frame offscreen with the window's renderer: the game's
// main menu as built, the first battle, and a synthetic frame of 1,000 pictures
// and 50 labels; and working out a battle frame without drawing it. A
// steady frame (pictures and texts cached) is what the loop measures; SaveShot
// adds setting up a renderer, loading every picture and writing the PNG.
#include <benchmark/benchmark.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Image.h"
#include "engine/Text.h"
#include "game/layout/Scenes.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/OffscreenShot.h"

namespace {

namespace fs = std::filesystem;

void BM_RenderMenuFrame(benchmark::State& state) {
  platform::headless::Runtime run({.language = "Korean", .seed = 1});
  game::RegisterScenes(run.engine());
  run.Load("02.Menu");
  run.Wait(3);
  platform::OffscreenRenderer offscreen(720, 1280);
  if (!offscreen.ready()) return state.SkipWithError("no software renderer");
  offscreen.Draw(run.engine());
  for (auto _ : state) offscreen.Draw(run.engine());
}
BENCHMARK(BM_RenderMenuFrame)->Unit(benchmark::kMillisecond);

// The first battle with its tutorial seen, a second after the start sign.
struct SteadyBattle {
  platform::headless::Runtime run{{.language = "English", .seed = 1}};
  SteadyBattle() {
    game::RegisterScenes(run.engine());
    run.engine().prefs().SetBool("First", false);
    run.Load("01.Act1");
    run.Wait(4);
  }
};

void BM_RenderBattleFrame(benchmark::State& state) {
  SteadyBattle battle;
  platform::OffscreenRenderer offscreen(720, 1280);
  if (!offscreen.ready()) return state.SkipWithError("no software renderer");
  offscreen.Draw(battle.run.engine());
  for (auto _ : state) offscreen.Draw(battle.run.engine());
}
BENCHMARK(BM_RenderBattleFrame)->Unit(benchmark::kMillisecond);

// What the window pays for a frame it then need not draw: the walk of the tree
// into the frame's commands and their comparison with the frame shown.
void BM_PrepareBattleFrame(benchmark::State& state) {
  SteadyBattle battle;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) return state.SkipWithError("no software renderer");
  {
    platform::Fonts fonts;
    platform::Renderer renderer(sdl, fonts);
    const engine::ScreenFit fit = engine::ScreenFit::For(720, 1280);
    renderer.Draw(battle.run.engine(), fit);
    for (auto _ : state) benchmark::DoNotOptimize(renderer.Prepare(battle.run.engine(), fit));
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PrepareBattleFrame)->Unit(benchmark::kMicrosecond);

// Pictures for the synthetic frame: eight 128 x 128 sprites.
fs::path MakeSprites() {
  const fs::path folder = fs::temp_directory_path() / ("brawnelle-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder / "Img");
  for (int i = 0; i < 8; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(30 * i), 120, Uint8(255 - 30 * i), 200));
    IMG_SavePNG(s, (folder / ("Img/p" + std::to_string(i) + ".png")).c_str());
    SDL_FreeSurface(s);
  }
  return folder;
}

void BM_RenderBusyFrame(benchmark::State& state) {
  const fs::path assets = MakeSprites();
  platform::headless::Runtime run({.language = "English", .seed = 1, .prefsDir = {}, .assets = assets});
  run.engine().scenes().Register("Busy", [&](engine::GameObject& root) {
    for (int i = 0; i < 1000; ++i) {
      engine::GameObject& o = root.CreateChild("P" + std::to_string(i));
      o.position = {static_cast<float>((i * 37) % 720 - 360), static_cast<float>((i * 53) % 1280 - 640), 0};
      o.size = {64, 64};
      o.AddComponent<engine::Image>(run.engine().resources().LoadSprite("Img/p" + std::to_string(i % 8)));
    }
    for (int i = 0; i < 50; ++i) {
      engine::GameObject& o = root.CreateChild("T" + std::to_string(i));
      o.position = {0, static_cast<float>(i * 25 - 620), 0};
      o.size = {680, 30};
      o.AddComponent<engine::Text>("공주 プリンセス Princess " + std::to_string(i), 22);
    }
  });
  run.Load("Busy");
  run.Frame();
  platform::OffscreenRenderer offscreen(720, 1280);
  if (!offscreen.ready()) return state.SkipWithError("no software renderer");
  offscreen.Draw(run.engine());
  for (auto _ : state) offscreen.Draw(run.engine());
  fs::remove_all(assets);
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

void BM_SaveShotMenu(benchmark::State& state) {
  platform::headless::Runtime run({.language = "English", .seed = 1});
  game::RegisterScenes(run.engine());
  run.Load("02.Menu");
  run.Wait(3);
  const fs::path png = fs::temp_directory_path() / ("brawnelle-bench-shot-" + std::to_string(::getpid()) + ".png");
  for (auto _ : state)
    if (!platform::SaveShot(run.engine(), png, 720, 1280)) return state.SkipWithError("shot failed");
  fs::remove(png);
}
BENCHMARK(BM_SaveShotMenu)->Unit(benchmark::kMillisecond);

}  // namespace
