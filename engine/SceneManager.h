#pragma once
// Scenes registered by name and built by code. Loading replaces the active scene
// between frames; an asynchronous load reports when it is done.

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

  void Register(const std::string& name, Builder build) { builders_[name] = std::move(build); }
  bool Has(const std::string& name) const { return builders_.contains(name); }

  // The scene is replaced at the start of the next frame.
  void Load(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);

  const std::string& activeName() const { return active_; }
  // A load has been asked for and the active scene is on its way out.
  bool loading() const { return !pending_.empty(); }
  // The scene that replaces the active one soon; empty when none is on the way.
  // A runtime that fetches a scene's files first waits for them before it.
  const std::string& pendingName() const { return pending_; }

 private:
  friend class Engine;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<AsyncOperation> pendingOp_;
  int framesToWait_ = 0;
};

}  // namespace engine
