// One frame of the engine with a busy scene: 1,000 objects, 200 controllers each
// with a routine under way, 200 tweens playing.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "platform/headless/Runtime.h"

namespace {

// A controller whose routine wakes every few frames and moves its object a little,
// as the game's timed routines do.
class Walker : public engine::Behaviour {
 public:
  void Start() override { StartRoutine("Walk", Walk()); }
  void Update() override { ++updates; }
  int updates = 0;

 private:
  engine::Routine Walk() {
    while (true) {
      gameObject().position.x += 1;
      co_await engine::WaitSeconds{0.05f};
      co_await engine::NextFrame{};
    }
  }
};

void BuildBusyScene(engine::GameObject& root) {
  // 40 groups of 25: 1,000 objects with images and some labels.
  for (int g = 0; g < 40; ++g) {
    engine::GameObject& group = root.CreateChild("Group" + std::to_string(g));
    for (int i = 0; i < 24; ++i) {
      engine::GameObject& o = group.CreateChild("Item" + std::to_string(i));
      o.position = {static_cast<float>(i * 20 - 240), static_cast<float>(g * 30 - 600), 0};
      o.size = {18, 18};
      o.AddComponent<engine::Image>(nullptr, engine::Color{0.5f, 0.2f, 0.8f, 1});
      if (i % 8 == 0) o.AddComponent<engine::Text>("label", 20);
      if (i < 5) o.AddComponent<Walker>();
    }
  }
}

void BM_EngineFrame(benchmark::State& state) {
  platform::headless::Runtime run({.language = "English", .seed = 1});
  run.engine().scenes().Register("Busy", BuildBusyScene);
  run.Load("Busy");
  run.Frame();
  // 200 tweens that loop back and forth for ever.
  int tweens = 0;
  for (auto& group : run.engine().sceneRoot().children())
    for (auto& item : group->children())
      if (tweens < 200 && !item->GetComponent<Walker>()) {
        run.engine().tweens().Move(*item, item->position + engine::Vec3{0, 40, 0}, 0.7f).SetLoops(-1, true);
        ++tweens;
      }
  size_t objects = 0;
  auto count = [&](auto& self, const engine::GameObject& o) -> void {
    ++objects;
    for (auto& child : o.children()) self(self, *child);
  };
  for (auto& child : run.engine().sceneRoot().children()) count(count, *child);
  for (auto _ : state) run.Frame();
  state.counters["objects"] = static_cast<double>(objects);
  state.counters["tweens"] = static_cast<double>(run.engine().tweens().count());
  int routines = 0;
  std::vector<engine::Behaviour*> all;
  run.engine().CollectBehaviours(all);
  for (engine::Behaviour* b : all) routines += b->RunningRoutines("Walk");
  state.counters["routines"] = routines;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
