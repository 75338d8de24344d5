// How fast a battle runs: a whole fight of game logic played by a scripted player,
// and the heaviest frame of a fight (the enemy's special attack) drawn offscreen.

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/layout/BattleScenes.h"
#include "game/layout/Scenes.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

using platform::headless::Runtime;

struct Battle {
  Runtime run;
  explicit Battle(const char* scene) : run({.seed = 7}) {
    game::RegisterScenes(run.engine());
    game::layout::RegisterBattleScenes(run.engine().scenes());
    run.engine().prefs().SetBool("First", false);
    run.Load(scene);
    run.Frame();
  }
  game::GameController& gc() { return *run.Find("GameController")->GetComponent<game::GameController>(); }

  // A player who never misses: the open side, the side of the strike, the counter.
  void PlayWell() {
    const game::GameController& c = gc();
    const int s = c.iAttackState;
    if (!c.bReady && !c.bGroggy && !c.bGameStatus) {
      if (s == 13 || s == 2) run.engine().QueueKey(engine::Key::Left);
      if (s == 14 || s == 15 || s == 1) run.engine().QueueKey(engine::Key::Right);
      if (s == 10) run.engine().QueueKey(engine::Key::Up);
    }
    run.Frame();
  }
};

// Frames of game logic per second over whole fights, start sign to result, and
// beside it the yardstick, real time: how many seconds of play one second runs.
void BM_WholeFight(benchmark::State& state) {
  static const char* const kScenes[] = {"01.Act1", "10.Act10"};
  const char* scene = kScenes[state.range(0)];
  constexpr int kMostFrames = 60 * 60 * 10;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Battle battle(scene);
    state.ResumeTiming();
    for (int i = 0; i < kMostFrames && !battle.gc().bGameStatus; ++i, ++frames) battle.PlayWell();
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(frames) / 60, benchmark::Counter::kIsRate);
  state.SetLabel(scene);
}
BENCHMARK(BM_WholeFight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of the enemy's twenty-blow special, logic and drawing, on the
// 720 x 1280 canvas.
void BM_SpecialAttackFrameDrawn(benchmark::State& state) {
  Battle battle("10.Act10");
  platform::OffscreenRenderer renderer(720, 1280);
  game::GameController& gc = battle.gc();
  gc.iHP = 1 << 24;  // the fight outlasts the benchmark
  auto inSpecial = [&] { return gc.E_Enemy->pose() == game::Enemy::kSkill && gc.bGroggy; };
  for (auto _ : state) {
    if (!inSpecial()) {
      state.PauseTiming();
      // Nobody defends: the next strike fills the princess's gauge.
      while (!inSpecial()) {
        if (!gc.bGroggy && gc.iGroggy < 75) gc.iGroggy = 75;
        battle.run.Frame();
      }
      state.ResumeTiming();
    }
    battle.run.engine().Step(1.0f / 60.0f);
    renderer.Draw(battle.run.engine());
    battle.run.engine().EndFrame();
  }
}
BENCHMARK(BM_SpecialAttackFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
