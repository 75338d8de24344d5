#pragma once
// A trace that writes each event as one JSON object: the frame and scaled time it
// happened at, the event's name, then its details in a fixed order. The headless
// runtime keeps these lines as its log; the desktop runtime can print them.
//
//   {"frame":183,"time":3.05,"event":"scene","name":"02.Menu"}

#include <functional>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "engine/Trace.h"

namespace engine {

class JsonTrace : public Trace {
 public:
  struct Clock {
    unsigned frame = 0;
    double time = 0;
  };
  // Where lines take their time from; nothing (the engine is being torn down, say)
  // keeps the last time seen.
  using ClockSource = std::function<std::optional<Clock>()>;
  void SetClock(ClockSource clock) { clock_ = std::move(clock); }

  void Scene(const std::string& name) override;
  void Sound(const std::string& source, const std::string& clip) override;
  void Music(const std::string& action, const std::string& clip, float volume) override;
  void Vibrate() override;
  void Url(const std::string& url) override;
  void Clipboard(const std::string& text) override;
  void Quit() override;
  void Pref(const std::string& key, const std::string& value) override;
  // {"event":"save"}, or {"event":"save","failed":true} when the storage refused it.
  void Save(bool saved) override;
  void TimeScale(float value) override;
  void Tap(const std::string& target, bool missed) override;
  void UnknownCall(const std::string& object, const std::string& name) override;

  // Writes one line: frame, time, the event's name, then `members` in their order.
  void Write(const std::string& event, const JsonObject& members = {});

 protected:
  virtual void Emit(std::string line) = 0;

 private:
  ClockSource clock_;
  Clock last_;
};

}  // namespace engine
