#include "platform/headless/Recorder.h"

namespace platform::headless {

using engine::JsonObject;

void Recorder::Write(const std::string& event, const JsonObject& members) {
  const Clock now = clock_ ? clock_() : Clock{};
  JsonObject head;
  head.Add("frame", now.frame).Add("time", now.time).Add("event", event);
  std::string line = head.str();
  const std::string rest = members.str();
  if (rest.size() > 2) {  // more than "{}": splice its members after the head's
    line.pop_back();
    line += "," + rest.substr(1);
  }
  if (out_) *out_ << line << '\n' << std::flush;
  lines_.push_back(std::move(line));
}

std::vector<std::string> Recorder::Events(const std::string& event) const {
  const std::string tag = "\"event\":" + engine::JsonQuote(event);
  std::vector<std::string> found;
  for (const std::string& line : lines_)
    if (line.find(tag) != std::string::npos) found.push_back(line);
  return found;
}

void Recorder::Scene(const std::string& name) { Write("scene", JsonObject().Add("name", name)); }

void Recorder::Sound(const std::string& source, const std::string& clip) {
  Write("sound", JsonObject().Add("source", source).Add("clip", clip));
}

void Recorder::Music(const std::string& action, const std::string& clip, float volume) {
  Write("music", JsonObject().Add("action", action).Add("clip", clip).Add("volume", volume));
}

void Recorder::Vibrate() { Write("vibrate"); }
void Recorder::Url(const std::string& url) { Write("url", JsonObject().Add("url", url)); }
void Recorder::Clipboard(const std::string& text) { Write("clipboard", JsonObject().Add("text", text)); }
void Recorder::Quit() { Write("quit"); }

void Recorder::Pref(const std::string& key, const std::string& value) {
  Write("pref", JsonObject().Add("key", key).Add("value", value));
}

void Recorder::Save() { Write("save"); }
void Recorder::TimeScale(float value) { Write("timescale", JsonObject().Add("value", value)); }

void Recorder::Tap(const std::string& target, bool missed) {
  JsonObject members;
  if (missed) members.Add("missed", true);
  else members.Add("target", target);
  Write("tap", members);
}

}  // namespace platform::headless
