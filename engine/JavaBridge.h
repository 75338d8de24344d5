#pragma once
// The bridge to the phone's Java classes, in the form the desktop and the tests
// can run: a small stand-in for the classes the game uses. A text share intent
// sent through the chooser puts its text on the clipboard, which is what sharing
// means on a desktop. Unknown classes, fields and methods give null objects and
// do nothing, as a missing Java class would on a phone build without it.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Engine;

struct JavaObject {
  std::string className;
  std::string action, type;
  std::map<std::string, std::string> extras;
  std::shared_ptr<JavaObject> wrapped;  // the intent inside a chooser
  std::string title;                    // a chooser's title
};
using JavaRef = std::shared_ptr<JavaObject>;
using JavaArg = std::variant<std::string, JavaRef>;

class JavaBridge {
 public:
  // The class whose static field "currentActivity" holds the running activity.
  static constexpr std::string_view kPlayerClass = "com.brawnelle.engine.GamePlayer";

  explicit JavaBridge(Engine& engine) : engine_(engine) {}

  JavaRef NewObject(std::string_view className);
  std::string GetStaticString(std::string_view className, std::string_view field) const;
  JavaRef GetStaticObject(std::string_view className, std::string_view field) const;
  JavaRef CallStatic(std::string_view className, std::string_view method, const std::vector<JavaArg>& args);
  JavaRef Call(const JavaRef& object, std::string_view method, const std::vector<JavaArg>& args);
  void CallVoid(const JavaRef& object, std::string_view method, const std::vector<JavaArg>& args) {
    Call(object, method, args);
  }

  // How many text shares the stand-in has put on the clipboard, so that the game
  // can tell the player a copy was made where a phone would have shown its sheet.
  int copiedShares() const { return copiedShares_; }

 private:
  Engine& engine_;
  int copiedShares_ = 0;
};

}  // namespace engine
