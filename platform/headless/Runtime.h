#pragma once
// The deterministic runtime for tests and tools: a fixed frame time, seeded random
// draws, preferences in memory or in a given folder, silent audio that still knows
// how long each clip plays, and a Recorder that logs everything the game does to
// the outside world.
//
//   platform::headless::Runtime run({.language = "Korean", .seed = 7});
//   game::RegisterScenes(run.engine());
//   run.Load("01.Intro");
//   run.Wait(3.5f);
//   run.Tap("GO_Setting/GO_Close");

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/Recorder.h"

namespace platform::headless {

struct Options {
  std::string language = "English";
  int screenWidth = 1080;
  int screenHeight = 1920;
  uint64_t seed = 1;
  // Empty: preferences live in memory only.
  std::optional<std::string> prefsDir;
  std::string assets = DefaultAssetDir();
  float frameSeconds = 1.0f / 60.0f;

  static std::string DefaultAssetDir();
};

class Runtime {
 public:
  explicit Runtime(Options options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  engine::Engine& engine() { return *engine_; }
  Recorder& recorder() { return recorder_; }
  HeadlessPlatform& device() { return platform_; }
  const Options& options() const { return options_; }

  // Loads a scene at once (before the next frame runs).
  void Load(const std::string& scene);
  // One frame of the fixed length, drawing nothing.
  void Frame();
  void Frames(int count);
  // Enough whole frames to cover `seconds` of real time.
  void Wait(float seconds);

  // An object of the active scene or of the surviving objects, by path.
  engine::GameObject* Find(const std::string& path);
  // Presses and releases at the centre of a shown object through the real hit test
  // (one frame for each); false when there is no such shown object.
  bool Tap(const std::string& path);
  void TapAt(engine::Vec2 canvasPoint);
  void Press(engine::Key key);

 private:
  Options options_;
  Recorder recorder_;
  HeadlessPlatform platform_;
  engine::SilentAudioDevice audio_;
  std::unique_ptr<engine::PreferenceStorage> storage_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace platform::headless
