#include "engine/SceneManager.h"

#include "engine/Wiring.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder build) {
  builders_[name] = [build = std::move(build)](GameObject& root) {
    build(root);
    ReportUnknownCalls(root);
  };
}

void SceneManager::Load(const std::string& name) {
  pending_ = name;
  pendingOp_.reset();
  framesToWait_ = 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const std::string& name) {
  pending_ = name;
  pendingOp_ = std::make_shared<AsyncOperation>();
  // A background load takes a frame before the new scene replaces the old one.
  framesToWait_ = 1;
  return pendingOp_;
}

}  // namespace engine
