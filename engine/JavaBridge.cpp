/*
 * Plays out a text share with plain records instead of Java objects. The game creates an intent,
 * fills it through Call, may wrap it with createChooser, and passes it to startActivity on the
 * activity object; only that last step has an outside effect. Objects are told apart by className
 * alone, and anything unrecognised ends in a null reference or an empty string.
 */
#include "engine/JavaBridge.h"

#include "engine/Engine.h"

namespace engine {

namespace {

constexpr std::string_view kIntent = "android.content.Intent";
constexpr std::string_view kActionSend = "android.intent.action.SEND";
constexpr std::string_view kExtraText = "android.intent.extra.TEXT";

// Gives nullptr both for a missing argument and for one that holds an object, so callers need a
// single check.
const std::string* StringArg(const std::vector<JavaArg>& args, size_t index) {
  return index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
}

JavaRef ObjectArg(const std::vector<JavaArg>& args, size_t index) {
  if (index >= args.size()) return nullptr;
  const JavaRef* ref = std::get_if<JavaRef>(&args[index]);
  return ref ? *ref : nullptr;
}

}  // namespace

JavaRef JavaBridge::NewObject(std::string_view className) {
  if (className != kIntent) return nullptr;
  auto object = std::make_shared<JavaObject>();
  object->className = std::string(className);
  return object;
}

std::string JavaBridge::GetStaticString(std::string_view className, std::string_view field) const {
  if (className != kIntent) return {};
  if (field == "ACTION_SEND") return std::string(kActionSend);
  if (field == "EXTRA_TEXT") return std::string(kExtraText);
  return {};
}

// Each call makes a new activity object; Call looks only at its class name, so identity doesn't
// matter.
JavaRef JavaBridge::GetStaticObject(std::string_view className, std::string_view field) const {
  if (className != kPlayerClass || field != "currentActivity") return nullptr;
  auto activity = std::make_shared<JavaObject>();
  activity->className = "android.app.Activity";
  return activity;
}

JavaRef JavaBridge::CallStatic(std::string_view className, std::string_view method, const std::vector<JavaArg>& args) {
  if (className != kIntent || method != "createChooser") return nullptr;
  auto chooser = std::make_shared<JavaObject>();
  // A chooser carries the intent class name too, as what marks it is a filled wrapped field.
  chooser->className = std::string(kIntent);
  chooser->wrapped = ObjectArg(args, 0);
  if (const std::string* title = StringArg(args, 1)) chooser->title = *title;
  return chooser;
}

JavaRef JavaBridge::Call(const JavaRef& object, std::string_view method, const std::vector<JavaArg>& args) {
  if (!object) return nullptr;
  const std::string* first = StringArg(args, 0);
  if (object->className == kIntent) {
    if (method == "setAction" && first) object->action = *first;
    else if (method == "setType" && first) object->type = *first;
    else if (method == "putExtra" && first && StringArg(args, 1)) object->extras[*first] = *StringArg(args, 1);
    return object;  // the intent's setters return the intent itself
  }
  if (object->className == "android.app.Activity" && method == "startActivity") {
    const JavaRef chooser = ObjectArg(args, 0);
    // Accepts a chooser or a bare intent. The copy needs the send action, the exact type
    // "text/plain" and a text extra; with one of them absent, the clipboard and the counter stay
    // as they were.
    const JavaRef intent = chooser && chooser->wrapped ? chooser->wrapped : chooser;
    if (intent && intent->action == kActionSend && intent->type == "text/plain") {
      auto text = intent->extras.find(std::string(kExtraText));
      if (text != intent->extras.end()) {
        engine_.SetClipboard(text->second);
        ++copiedShares_;
      }
    }
  }
  return nullptr;
}

}  // namespace engine
