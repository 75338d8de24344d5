/*
 * Ties the engine to its web services: each frame steps the game, then turns its state into the
 * buffer the host draws.
 */
#include "platform/web/WebRuntime.h"

#include <cstdio>

namespace platform::web {

void StdoutTrace::Emit(std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

WebRuntime::WebRuntime(std::string language, uint64_t seed, int width, int height)
    : platform_(std::move(language), lines_) {
  // Must precede the engine, so that its constructor finds the real size and not the 720 by 1280
  // default.
  Resize(width, height);
  engine_ = std::make_unique<engine::Engine>(platform_, audio_, storage_, trace_, "/assets");
  engine_->random().Seed(seed);
  trace_.SetClock([this]() -> std::optional<engine::JsonTrace::Clock> {
    if (!engine_) return std::nullopt;
    return engine::JsonTrace::Clock{engine_->time().frameCount, engine_->time().time};
  });
}

// Ends the engine while every other member still lives; a trace event during this finds engine_
// null and gets no clock.
WebRuntime::~WebRuntime() { engine_.reset(); }

void WebRuntime::Resize(int width, int height) {
  platform_.Resize(width, height);
  fit_ = engine::ScreenFit::For(width, height);
}

void WebRuntime::Pointer(engine::PointerEvent::Type type, float x, float y, float notches) {
  engine_->QueuePointer({type, fit_.ToCanvas(x, y), notches});
}

void WebRuntime::Frame(float seconds) {
  engine_->Step(seconds);
  list_.Build(*engine_);
  buffer_.Write(list_);
  engine_->EndFrame();
  // For comparing with the native tools, which see the frame once it has ended.
  if (keepJson_) {
    list_.Build(*engine_);
    json_ = list_.ToJson();
  }
}

}  // namespace platform::web
