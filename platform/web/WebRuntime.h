#pragma once
// The game in a browser page: the engine with the web platform, WebAudio, the
// localStorage preferences and a trace written to standard output as JSON lines
// (the same lines the headless runtime logs). The host drives it one frame at a
// time and draws the frame's buffer.

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/JsonTrace.h"
#include "engine/ScreenFit.h"
#include "platform/web/FrameBuffer.h"
#include "platform/web/LocalStorage.h"
#include "platform/web/TextLines.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebPlatform.h"

namespace platform::web {

// Each event as one line on standard output, where the host collects them.
class StdoutTrace : public engine::JsonTrace {
 protected:
  void Emit(std::string line) override;
};

class WebRuntime {
 public:
  // The assets are the folder the host serves the module as /assets.
  WebRuntime(std::string language, uint64_t seed, int width, int height);
  ~WebRuntime();

  engine::Engine& engine() { return *engine_; }
  // The screen in device pixels, and how the canvas meets it (the engine's one
  // mapping, as on the desktop).
  void Resize(int width, int height);
  const engine::ScreenFit& fit() const { return fit_; }
  // A press, move or release at a device pixel of the page.
  void Pointer(engine::PointerEvent::Type type, float x, float y, float notches = 0);
  // One frame of `seconds`, drawn into the frame buffer.
  void Frame(float seconds);
  const FrameBuffer& frame() const { return buffer_; }
  // The draw list as JSON lines once the frame has ended (as the driver writes
  // it), kept from the next frame on when asked.
  void KeepDrawListJson(bool keep) { keepJson_ = keep; }
  const std::string& drawListJson() const { return json_; }

 private:
  TextLines lines_;
  WebPlatform platform_;
  WebAudioDevice audio_;
  LocalStorage storage_;
  StdoutTrace trace_;
  std::unique_ptr<engine::Engine> engine_;
  engine::ScreenFit fit_;
  engine::DrawList list_;
  FrameBuffer buffer_{lines_};
  bool keepJson_ = false;
  std::string json_;
};

}  // namespace platform::web
