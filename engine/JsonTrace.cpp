/*
 * Turns each trace call into one line of JSON: the event methods pack their details into a
 * JsonObject, Write puts frame, time and event name before them, and the subclass's Emit takes the
 * finished line.
 */
#include "engine/JsonTrace.h"

namespace engine {

void JsonTrace::Write(const std::string& event, const JsonObject& members) {
  // Calling an empty std::function throws; until a clock is set, lines carry frame 0 and time 0.
  if (clock_)
    if (std::optional<Clock> now = clock_()) last_ = *now;
  JsonObject head;
  head.Add("frame", last_.frame).Add("time", last_.time).Add("event", event);
  std::string line = head.str();
  const std::string rest = members.str();
  if (rest.size() > 2) {  // more than "{}": splice its members after the head's
    // {"a":1} loses its closing brace and {"b":2} its opening one, giving {"a":1,"b":2}; with no
    // members the added comma would break the JSON.
    line.pop_back();
    line += "," + rest.substr(1);
  }
  Emit(std::move(line));
}

void JsonTrace::Scene(const std::string& name) { Write("scene", JsonObject().Add("name", name)); }

void JsonTrace::Sound(const std::string& source, const std::string& clip) {
  Write("sound", JsonObject().Add("source", source).Add("clip", clip));
}

void JsonTrace::Music(const std::string& action, const std::string& clip, float volume) {
  Write("music", JsonObject().Add("action", action).Add("clip", clip).Add("volume", volume));
}

void JsonTrace::Vibrate() { Write("vibrate"); }
void JsonTrace::Url(const std::string& url) { Write("url", JsonObject().Add("url", url)); }
void JsonTrace::Clipboard(const std::string& text) { Write("clipboard", JsonObject().Add("text", text)); }
void JsonTrace::Quit() { Write("quit"); }

// The value arrives as text, so an int 3 is written quoted, as "value":"3".
void JsonTrace::Pref(const std::string& key, const std::string& value) {
  Write("pref", JsonObject().Add("key", key).Add("value", value));
}

void JsonTrace::Save(bool saved) {
  JsonObject members;
  if (!saved) members.Add("failed", true);
  Write("save", members);
}
void JsonTrace::TimeScale(float value) { Write("timescale", JsonObject().Add("value", value)); }

void JsonTrace::Tap(const std::string& target, bool missed) {
  JsonObject members;
  // A missed tap drops `target` even when one was passed.
  if (missed) members.Add("missed", true);
  else members.Add("target", target);
  Write("tap", members);
}

void JsonTrace::UnknownCall(const std::string& object, const std::string& name) {
  Write("unknown-call", JsonObject().Add("object", object).Add("name", name));
}

}  // namespace engine
