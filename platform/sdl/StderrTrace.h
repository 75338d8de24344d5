#pragma once
// What the game does to the outside world, one JSON line each on standard error
// (BRAWNELLE_TRACE=1): the same events the headless log records, so a desktop
// session can be watched and checked from outside.

#include <functional>

#include "engine/Json.h"
#include "engine/Trace.h"

namespace platform {

class StderrTrace : public engine::Trace {
 public:
  // The frame number each line carries.
  void SetFrameSource(std::function<unsigned()> frame) { frame_ = std::move(frame); }

  void Scene(const std::string& name) override;
  void Sound(const std::string& source, const std::string& clip) override;
  void Music(const std::string& action, const std::string& clip, float volume) override;
  void Vibrate() override;
  void Url(const std::string& url) override;
  void Clipboard(const std::string& text) override;
  void Quit() override;
  void Pref(const std::string& key, const std::string& value) override;
  void Save() override;
  void TimeScale(float value) override;
  void Tap(const std::string& target, bool missed) override;

  void Write(const std::string& event, const engine::JsonObject& members = {});

 private:
  std::function<unsigned()> frame_;
};

}  // namespace platform
