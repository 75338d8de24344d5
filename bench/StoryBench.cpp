// The story scenes: loading a chapter scene with its script and portraits, and a
// frame of a story scene whose backlog has grown to 1,000 entries (the backlog
// never shrinks, so it must stay cheap to lay out and draw).
#include <benchmark/benchmark.h>

#include <string>

#include "game/layout/Scenes.h"
#include "game/layout/StoryScenes.h"
#include "game/state/Singleton.h"
#include "game/story/StoryController.h"
#include "platform/headless/Runtime.h"

namespace {

game::story::StoryController& StoryOf(platform::headless::Runtime& run) {
  return *run.Find("StoryController")->GetComponent<game::story::StoryController>();
}

// The game at a story scene, past its first frame.
void StartAt(platform::headless::Runtime& run, const std::string& scene) {
  game::RegisterScenes(run.engine());
  game::layout::RegisterStoryScenes(run.engine().scenes());
  run.Load(scene);
  run.Frame();
}

void BM_LoadChapterScene(benchmark::State& state) {
  platform::headless::Runtime run({.language = "English", .seed = 1});
  StartAt(run, "07.Ch7");
  for (auto _ : state) {
    game::Singleton::instance->SetStage(71);
    run.Load("07.Ch7");  // replaces the scene: script, 24 portraits, stage, popups
    run.Frame();
    benchmark::DoNotOptimize(StoryOf(run).iEndIndex);
  }
}
BENCHMARK(BM_LoadChapterScene)->Unit(benchmark::kMillisecond);

void BM_StoryFrameWithLongBacklog(benchmark::State& state) {
  platform::headless::Runtime run({.language = "English", .seed = 1});
  StartAt(run, "06.Ch6");
  auto& story = StoryOf(run);
  for (int i = 0; i < 1000; ++i) story.WriteLog("Eva", "A line of the backlog that wraps over two rows of the list.");
  story.OnClickLog();
  run.Frames(30);  // the list is open and scrolled to its end
  for (auto _ : state) run.Frame();
  state.counters["log_entries"] = story.LogEntries();
}
BENCHMARK(BM_StoryFrameWithLongBacklog)->Unit(benchmark::kMicrosecond);

}  // namespace
