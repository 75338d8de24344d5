#include "platform/sdl/StderrTrace.h"

#include <cstdio>

namespace platform {

void StderrTrace::Write(const std::string& event, const engine::JsonObject& members) {
  std::string body = members.str();
  engine::JsonObject head;
  head.Add("frame", frame_ ? frame_() : 0u).Add("event", event);
  std::string line = head.str();
  // Splice the members after the head's fields: {"frame":1,"event":"x",...}.
  if (body.size() > 2) line.insert(line.size() - 1, "," + body.substr(1, body.size() - 2));
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

void StderrTrace::Scene(const std::string& name) { Write("scene", engine::JsonObject().Add("name", name)); }
void StderrTrace::Sound(const std::string& source, const std::string& clip) {
  Write("sound", engine::JsonObject().Add("source", source).Add("clip", clip));
}
void StderrTrace::Music(const std::string& action, const std::string& clip, float volume) {
  Write("music", engine::JsonObject().Add("action", action).Add("clip", clip).Add("volume", volume));
}
void StderrTrace::Vibrate() { Write("vibrate"); }
void StderrTrace::Url(const std::string& url) { Write("url", engine::JsonObject().Add("url", url)); }
void StderrTrace::Clipboard(const std::string& text) { Write("clipboard", engine::JsonObject().Add("text", text)); }
void StderrTrace::Quit() { Write("quit"); }
void StderrTrace::Pref(const std::string& key, const std::string& value) {
  Write("pref", engine::JsonObject().Add("key", key).Add("value", value));
}
void StderrTrace::Save() { Write("save"); }
void StderrTrace::TimeScale(float value) { Write("timescale", engine::JsonObject().Add("value", value)); }
void StderrTrace::Tap(const std::string& target, bool missed) {
  engine::JsonObject members;
  if (missed) members.Add("missed", true);
  else members.Add("target", target);
  Write("tap", members);
}

}  // namespace platform
