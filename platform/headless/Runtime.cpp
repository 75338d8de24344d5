#include "platform/headless/Runtime.h"

#include <cmath>
#include <limits>

#include "platform/common/AtomicFileStorage.h"

namespace platform::headless {

std::string Options::DefaultAssetDir() {
#ifdef BRAWNELLE_ASSET_DIR
  return BRAWNELLE_ASSET_DIR;
#else
  return "assets";
#endif
}

Runtime::Runtime(Options options) : options_(std::move(options)) {
  platform_.language = options_.language;
  platform_.screenWidth = options_.screenWidth;
  platform_.screenHeight = options_.screenHeight;
  if (options_.prefsDir) storage_ = std::make_unique<platform::AtomicFileStorage>(*options_.prefsDir);
  else storage_ = std::make_unique<engine::MemoryStorage>();
  engine_ = std::make_unique<engine::Engine>(platform_, audio_, *storage_, recorder_, options_.assets);
  engine_->random().Seed(options_.seed);
  // While the engine is torn down (its scene may still save or stop music) the
  // log keeps the time of the last frame.
  recorder_.SetClock([this]() -> std::optional<Recorder::Clock> {
    if (!engine_) return std::nullopt;
    return Recorder::Clock{engine_->time().frameCount, engine_->time().time};
  });
}

// The engine goes first: destroying the scene may still report to the recorder.
Runtime::~Runtime() { engine_.reset(); }

void Runtime::Load(const std::string& scene) { engine_->scenes().Load(scene); }

void Runtime::Frame() {
  engine_->Step(options_.frameSeconds);
  engine_->EndFrame();
}

void Runtime::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Runtime::Wait(float seconds) {
  // A small allowance keeps 0.5 s at 60 frames a second at 30 frames, not 31.
  const float frames = std::ceil(seconds / options_.frameSeconds - 1e-3f);
  // Only a count an int can hold is converted; a wait that is no time runs nothing.
  if (!std::isfinite(frames) || frames <= 0) return;
  Frames(frames < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(frames)
                                                                      : std::numeric_limits<int>::max());
}

engine::GameObject* Runtime::Find(const std::string& path) { return engine_->Find(path); }

bool Runtime::Tap(const std::string& path) {
  engine::GameObject* target = Find(path);
  if (!target || !target->activeInHierarchy()) return false;
  const engine::Vec3 at = target->WorldPosition();
  TapAt({at.x, at.y});
  return true;
}

void Runtime::TapAt(engine::Vec2 canvasPoint) {
  engine_->QueuePointer({engine::PointerEvent::Down, canvasPoint});
  Frame();
  engine_->QueuePointer({engine::PointerEvent::Up, canvasPoint});
  Frame();
}

void Runtime::Press(engine::Key key) {
  engine_->QueueKey(key);
  Frame();
}

}  // namespace platform::headless
