#pragma once
// The log of a headless run: one JSON object per line, each with the frame and the
// scaled time at which it happened, so that a session can be compared and replayed.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Trace.h"

namespace platform::headless {

class Recorder : public engine::Trace {
 public:
  struct Clock {
    unsigned frame = 0;
    double time = 0;
  };
  using ClockSource = std::function<Clock()>;

  void SetClock(ClockSource clock) { clock_ = std::move(clock); }
  // Lines also go to `out` as they are written (the driver's log).
  void SetOutput(std::ostream* out) { out_ = out; }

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

  // Writes one line: frame, time, the event's name, then `members` in their order.
  void Write(const std::string& event, const engine::JsonObject& members = {});

  // Every line so far, for tests.
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines whose event is `event`.
  std::vector<std::string> Events(const std::string& event) const;
  void Clear() { lines_.clear(); }

 private:
  ClockSource clock_;
  std::ostream* out_ = nullptr;
  std::vector<std::string> lines_;
};

}  // namespace platform::headless
