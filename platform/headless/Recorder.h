#pragma once
// The log of a headless run: every event as a JSON line, kept for tests and
// handed out by the driver, so that a session can be compared and replayed.

#include <string>
#include <vector>

#include "engine/JsonTrace.h"

namespace platform::headless {

class Recorder : public engine::JsonTrace {
 public:
  // Every line so far, for tests.
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines whose event is `event`.
  std::vector<std::string> Events(const std::string& event) const;
  void Clear() { lines_.clear(); }

 protected:
  void Emit(std::string line) override;

 private:
  std::vector<std::string> lines_;
};

}  // namespace platform::headless
