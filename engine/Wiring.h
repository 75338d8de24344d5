#pragma once
// The check of a scene's calls by name, run as the scene is built: every button's
// click, configured tween's end and animation event that calls a method by name
// must reach a controller of its target that has the method, and every name a
// controller's own data calls by (Behaviour::UnknownNames) must resolve. What does
// not is reported to the trace as an unknown call; nothing is refused, so a scene
// with a misspelt handler still plays, minus that handler.

#include <string>
#include <vector>

namespace engine {

class GameObject;

struct UnknownCall {
  std::string object;  // the path of the object asked
  std::string name;    // the method or the name it does not have
};

// The unknown calls of `root` and everything below it.
std::vector<UnknownCall> FindUnknownCalls(GameObject& root);
// Writes each of them to the engine's trace.
void ReportUnknownCalls(GameObject& root);

}  // namespace engine
