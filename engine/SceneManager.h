#pragma once
// Scenes registered by name and built by code. Loading replaces the active scene
// between frames; an asynchronous load reports when it is done. A scene's calls by
// name are checked as it is built (Wiring.h).

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace engine {

class GameObject;

class SceneManager {
 public:
  using Builder = std::function<void(GameObject& root)>;

  void Register(const std::string& name, Builder build);
  bool Has(const std::string& name) const { return builders_.contains(name); }

  // The scene is replaced at the start of the next frame.
  void Load(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);
  // Says which scene comes next before it is asked for (as the fade-out that
  // leads to it begins), so a runtime can read its pictures meanwhile. Nothing
  // else changes; the scene that then loads forgets it.
  void Expect(const std::string& name) { expected_ = name; }

  const std::string& activeName() const { return active_; }
  // A load has been asked for and the active scene is on its way out.
  bool loading() const { return !pending_.empty(); }
  // The scene that replaces the active one soon; empty when none is on the way.
  // A runtime that fetches a scene's files first waits for them before it.
  const std::string& pendingName() const { return pending_; }
  // The scene asked for, else the one expected; empty when neither.
  const std::string& nextName() const { return pending_.empty() ? expected_ : pending_; }

 private:
  friend class Engine;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pending_;
  std::string expected_;
  std::shared_ptr<AsyncOperation> pendingOp_;
  int framesToWait_ = 0;
};

}  // namespace engine
