#pragma once
// A scene object: a node of the scene tree with a transform and components.
// Later siblings draw on top of earlier ones; the position is local to the parent,
// in canvas units with y up.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Anchor.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Behaviour;

class GameObject {
 public:
  GameObject(std::string name, Engine& engine);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }
  Handle handle() const { return Handle(self_); }

  // Transform. `size` is the rectangle the object's image, text, button or scroll
  // view fills; zero means "the image's own sprite size".
  Vec3 position{};
  Vec3 scale = Vec3::One();
  Vec2 size{};
  // Where the object goes on a screen that shows more than the canvas (Anchor.h);
  // applied to the world position and rectangle, never to the local ones.
  Anchor anchor = Anchor::None;
  Vec3 WorldPosition() const;
  Vec3 WorldScale() const;
  // The drawn and touchable rectangle size in canvas units, before scale (a
  // covering object's grown to cover the screen).
  Vec2 RectSize() const;

  // Tree.
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject& CreateChild(std::string name);
  // Finds a descendant by a path of names ("GO_Setting/GO_Close"): each name is
  // searched at any depth below the object the previous name found.
  GameObject* Find(std::string_view path);
  GameObject* FindChild(std::string_view name) const;
  std::string Path() const;
  int SiblingIndex() const;
  void SetAsLastSibling();  // "bring to front"
  void SetSiblingIndex(int index);
  // Moves this object under another parent, keeping its local transform.
  void SetParent(GameObject& parent);

  // Shown / hidden.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // The first component that is a T. An engine kind is told by its tag; a
  // controller's own class is looked for among the controllers only.
  template <class T>
  T* GetComponent() const {
    using Plain = std::remove_const_t<T>;
    for (auto& c : components_) {
      if constexpr (kKindOf<Plain> != ComponentKind::Other) {
        if (auto* t = As<Plain>(*c)) return t;
      } else if constexpr (std::is_base_of_v<Behaviour, Plain>) {
        if (c->kind() == ComponentKind::Behaviour)
          if (auto* t = dynamic_cast<T*>(c.get())) return t;
      } else if (auto* t = dynamic_cast<T*>(c.get())) {
        return t;
      }
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named public method on the controllers of this object. Returns whether
  // one of them knew the method.
  bool SendMessage(std::string_view method, std::optional<int> arg = std::nullopt);
  // Whether one of its controllers has the method, asked without calling it.
  bool Knows(std::string_view method);

  bool live() const { return live_; }
  bool pendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Engine;
  friend class SceneManager;
  void Attach(std::unique_ptr<Component> component);
  void Detach(GameObject& child, std::unique_ptr<GameObject>& out);

  std::string name_;
  Engine* engine_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<GameObject*> self_;
  bool active_ = true;
  bool live_ = false;  // part of a loaded scene: lifecycle steps run
  bool pendingDestroy_ = false;
};

// Shows or hides an object that a scene may not have given its controller; a
// missing object is left alone.
inline void SetShown(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void Show(GameObject* object) { SetShown(object, true); }
inline void Hide(GameObject* object) { SetShown(object, false); }

}  // namespace engine
