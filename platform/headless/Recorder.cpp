/*
 * Keeps trace lines in arrival order and finds an event's lines by searching their text.
 */
#include "platform/headless/Recorder.h"

namespace platform::headless {

void Recorder::Emit(std::string line) {
  lines_.push_back(std::move(line));
}

std::vector<std::string> Recorder::Events(const std::string& event) const {
  const std::string tag = "\"event\":" + engine::JsonQuote(event);
  // Holds copies, so the result outlives a later Clear.
  std::vector<std::string> found;
  for (const std::string& line : lines_)
    if (line.find(tag) != std::string::npos) found.push_back(line);
  return found;
}

}  // namespace platform::headless
