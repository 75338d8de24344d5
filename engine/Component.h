#pragma once
// Base of everything that can be attached to a scene object.

#include <cstdint>

namespace engine {

class Engine;
class GameObject;

// What the frame loop does with a component, known as it is attached so that the
// loop never asks the type system: controllers run, players tick, images draw.
enum class ComponentKind : std::uint8_t {
  Other,
  Behaviour,
  TweenPlayer,
  Animator,
  ParticleSystem,
  ScrollView,
  Image,
  Text,
  Button,
  Slider,
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Engine& engine() const;
  ComponentKind kind() const { return kind_; }

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
  ComponentKind kind_ = ComponentKind::Other;
};

class Behaviour;
class TweenPlayer;
class Animator;
class ParticleSystem;
class ScrollView;
class Image;
class Text;
class Button;
class Slider;

// The kind of exactly this class; Other for any class the engine does not tell apart.
template <class T> inline constexpr ComponentKind kKindOf = ComponentKind::Other;
template <> inline constexpr ComponentKind kKindOf<Behaviour> = ComponentKind::Behaviour;
template <> inline constexpr ComponentKind kKindOf<TweenPlayer> = ComponentKind::TweenPlayer;
template <> inline constexpr ComponentKind kKindOf<Animator> = ComponentKind::Animator;
template <> inline constexpr ComponentKind kKindOf<ParticleSystem> = ComponentKind::ParticleSystem;
template <> inline constexpr ComponentKind kKindOf<ScrollView> = ComponentKind::ScrollView;
template <> inline constexpr ComponentKind kKindOf<Image> = ComponentKind::Image;
template <> inline constexpr ComponentKind kKindOf<Text> = ComponentKind::Text;
template <> inline constexpr ComponentKind kKindOf<Button> = ComponentKind::Button;
template <> inline constexpr ComponentKind kKindOf<Slider> = ComponentKind::Slider;

// The component as the engine kind T, or nullptr: a tag compared, no cast asked.
template <class T>
T* As(Component& component) {
  static_assert(kKindOf<T> != ComponentKind::Other, "As<T> tells the engine's kinds apart");
  return component.kind() == kKindOf<T> ? static_cast<T*>(&component) : nullptr;
}
template <class T>
const T* As(const Component& component) {
  static_assert(kKindOf<T> != ComponentKind::Other, "As<T> tells the engine's kinds apart");
  return component.kind() == kKindOf<T> ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace engine
