#pragma once
// A weak reference to a scene object: empty once the object is destroyed. Scene data
// (button actions, tween completions, animation events) holds these so that a call
// arriving after its object is gone is dropped instead of reaching freed memory.

#include <memory>

namespace engine {

class GameObject;

class Handle {
 public:
  Handle() = default;
  explicit Handle(std::shared_ptr<GameObject*> slot) : slot_(std::move(slot)) {}
  GameObject* get() const { return slot_ ? *slot_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::shared_ptr<GameObject*> slot_;
};

}  // namespace engine
