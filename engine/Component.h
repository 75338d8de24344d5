#pragma once
// Base of everything that can be attached to a scene object.

namespace engine {

class Engine;
class GameObject;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

}  // namespace engine
