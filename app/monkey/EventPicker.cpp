#include "app/monkey/EventPicker.h"

#include <cstdio>
#include <iterator>

#include "engine/ScreenFit.h"
#include "engine/Slider.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace monkey {

namespace {

constexpr int kMaxWaitFrames = 120;
// Out of this many quitting inputs, all but one are drawn again.
constexpr int kQuitOdds = 10;
// Half the reference canvas, in canvas units.
constexpr int kHalfWidth = static_cast<int>(engine::kCanvas.x / 2);
constexpr int kHalfHeight = static_cast<int>(engine::kCanvas.y / 2);

std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// Every scene the tools load, with a stage code that belongs to it (-1: none).
struct SceneEntry {
  int stage;
  std::string scene;
};

const std::vector<SceneEntry>& LoadableScenes() {
  static const std::vector<SceneEntry> scenes = [] {
    std::vector<SceneEntry> list = {{-1, "01.Intro"}, {-1, "02.Menu"}, {-1, "03.End"}};
    for (const game::StageInfo& stage : game::Stages()) list.push_back({stage.stage, std::string(stage.scene)});
    for (const game::BattleInfo& battle : game::Battles()) list.push_back({battle.fromStage, std::string(battle.scene)});
    return list;
  }();
  return scenes;
}

}  // namespace

std::string TapLine(platform::headless::Runtime& run, engine::GameObject& object) {
  const std::string path = object.Path();
  if (run.Find(path) == &object) return "tap " + path;
  const engine::Vec3 at = object.WorldPosition();
  return "tap " + Number(at.x) + " " + Number(at.y);
}

EventPicker::EventPicker(uint64_t seed, bool playerOnly) : random_(seed ^ 0x6d6f6e6b6579ull), playerOnly_(playerOnly) {}

std::vector<std::string> EventPicker::Next(platform::headless::Runtime& run, const SceneView& view) {
  for (;;) {
    Input input = Draw(run, view);
    if (!input.quits || random_.Range(0, kQuitOdds) == 0) return input.lines;
  }
}

// Out of a thousand inputs: 300 taps on a shown button, 120 on a random point,
// 200 keys, 50 slider drags, 20 wheel turns over a list, 5 new window shapes, 275
// waits and 30 scene loads (waits for a player only).
EventPicker::Input EventPicker::Draw(platform::headless::Runtime& run, const SceneView& view) {
  const int fine = random_.Range(0, 1000);
  if (fine < 20 && !view.lists.empty())
    return Wheel(run, *view.lists[static_cast<size_t>(random_.Range(0, int(view.lists.size())))]);
  if (fine >= 20 && fine < 25) return Resize();
  const int roll = fine / 10;
  if (roll < 30 && !view.buttons.empty()) {
    engine::GameObject& button = *view.buttons[static_cast<size_t>(random_.Range(0, int(view.buttons.size())))];
    const engine::Vec3 at = button.WorldPosition();
    return Tap(run, {at.x, at.y}, TapLine(run, button));
  }
  if (roll < 42) {
    const int x = random_.Range(-kHalfWidth, kHalfWidth + 1);
    const int y = random_.Range(-kHalfHeight, kHalfHeight + 1);
    return Tap(run, {float(x), float(y)}, "tap " + std::to_string(x) + " " + std::to_string(y));
  }
  if (roll < 62) return Key(view);
  if (roll < 67 && !view.sliders.empty())
    return Drag(run, *view.sliders[static_cast<size_t>(random_.Range(0, int(view.sliders.size())))]);
  if (roll < 97 || playerOnly_) return Wait();
  return SceneLoad();
}

EventPicker::Input EventPicker::Tap(platform::headless::Runtime& run, engine::Vec2 at, std::string line) {
  const engine::GameObject* hit = run.engine().HitTest(at);
  return {{std::move(line)}, hit && hit->name() == "OnClickExit"};
}

EventPicker::Input EventPicker::Key(const SceneView& view) {
  // Back a third of the time; in a battle the arrows are what a player presses.
  if (random_.Range(0, 3) == 0) {
    const bool quits = view.kind == SceneKind::Menu && !(view.state && view.state->AnyPopupUp());
    return {{"key back"}, quits};
  }
  static const char* const kBattleKeys[] = {"left", "right", "up"};
  static const char* const kOtherKeys[] = {"left", "right", "up", "space", "enter"};
  if (view.kind == SceneKind::Battle) return {{std::string("key ") + kBattleKeys[random_.Range(0, 3)]}};
  return {{std::string("key ") + kOtherKeys[random_.Range(0, 5)]}};
}

EventPicker::Input EventPicker::Drag(platform::headless::Runtime& run, engine::GameObject& object) {
  // The driver finds a slider by its path; one it would not find is left alone.
  if (run.Find(object.Path()) != &object) return Wait();
  const auto* slider = object.GetComponent<engine::Slider>();
  float value = random_.Range(slider->minValue, slider->maxValue);
  // Two decimals are what a finger sets; the script then reads the same number.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return {{"drag " + object.Path() + " " + text}};
}

EventPicker::Input EventPicker::Wheel(platform::headless::Runtime& run, engine::GameObject& list) {
  if (run.Find(list.Path()) != &list) return Wait();
  const int notches = random_.Range(1, 4) * (random_.Range(0, 2) ? 1 : -1);
  return {{"wheel " + list.Path() + " " + std::to_string(notches)}};
}

EventPicker::Input EventPicker::Resize() {
  // Phones upright and on their side, tablets, a narrow desktop window.
  static const int kShapes[][2] = {{1080, 1920}, {1920, 1080}, {720, 1280}, {1080, 2400}, {1536, 2048}, {450, 800}, {640, 960}};
  const auto& shape = kShapes[random_.Range(0, int(std::size(kShapes)))];
  return {{"resize " + std::to_string(shape[0]) + " " + std::to_string(shape[1])}};
}

EventPicker::Input EventPicker::Wait() {
  return {{"frames " + std::to_string(random_.Range(1, kMaxWaitFrames + 1))}};
}

EventPicker::Input EventPicker::SceneLoad() {
  const auto& scenes = LoadableScenes();
  const SceneEntry& entry = scenes[static_cast<size_t>(random_.Range(0, int(scenes.size())))];
  Input input;
  if (entry.stage >= 0 && game::Singleton::instance) input.lines.push_back("stage " + std::to_string(entry.stage));
  input.lines.push_back("load " + entry.scene);
  return input;
}

}  // namespace monkey
