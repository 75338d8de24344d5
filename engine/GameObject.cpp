/*
 * Keeps the object tree and answers questions of place, size, visibility and name from it. An
 * object owns its components and children and points back at its parent; world values are worked
 * out by climbing the parents at each call, so nothing cached can go stale. The order of the
 * children vector is the sibling order that the engine's walks follow. Attach and SetActive report
 * to the engine, which runs the lifecycle, but only once the object is live.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TweenPlayer.h"

namespace engine {

Engine& Component::engine() const { return owner_->engine(); }

GameObject::GameObject(std::string name, Engine& engine)
    : name_(std::move(name)), engine_(&engine), self_(std::make_shared<GameObject*>(this)) {}

// The shared cell is emptied first, so whoever holds it sees no object while the components and
// then the children are torn down.
GameObject::~GameObject() {
  *self_ = nullptr;
  components_.clear();
  children_.clear();
}

Vec3 GameObject::WorldScale() const {
  Vec3 s = scale;
  for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->scale.x, s.y * p->scale.y, s.z * p->scale.z};
  return s;
}

Vec3 GameObject::WorldPosition() const {
  // The anchor's offset is in canvas units and is added unscaled, so a parent's scale does not
  // stretch it.
  const Vec2 shift = AnchorOffset(anchor, engine_->screen());
  if (!parent_) return {position.x + shift.x, position.y + shift.y, position.z};
  const Vec3 origin = parent_->WorldPosition();
  const Vec3 s = parent_->WorldScale();
  // With a parent at x 100 and scale 2, a child at 30 with a shift of 15 lands at 100 + 60 + 15 =
  // 175. The parent's own shift is already in origin.
  return {origin.x + position.x * s.x + shift.x, origin.y + position.y * s.y + shift.y, origin.z + position.z * s.z};
}

Vec2 GameObject::RectSize() const {
  Vec2 own = size;
  // The picture's size steps in only when both axes are zero; a size of 200 x 0 stays as it is.
  if (own.x == 0 && own.y == 0)
    if (const auto* image = GetComponent<Image>(); image && image->sprite)  // the whole frame, trimmed or not
      own = {static_cast<float>(image->sprite->frameW), static_cast<float>(image->sprite->frameH)};
  return anchor == Anchor::Cover ? own * CoverScale(engine_->screen()) : own;
}

GameObject& GameObject::CreateChild(std::string name) {
  // The vector holds pointers, so the returned reference stays good when more children are added
  // and the storage moves.
  children_.push_back(std::make_unique<GameObject>(std::move(name), *engine_));
  GameObject& child = *children_.back();
  child.parent_ = this;
  // Under a live parent, components attached to the child wake at once; under a builder's parent
  // they wait for MakeLive.
  child.live_ = live_;
  return child;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  // Objects awaiting destruction are passed over, so a replacement of the same name is found in
  // the same frame.
  for (auto& child : children_)
    if (child->name_ == name && !child->pendingDestroy_) return child.get();
  return nullptr;
}

namespace {
GameObject* FindDeep(const GameObject& from, std::string_view name) {
  // Depth first: a child's whole subtree is searched before its next sibling.
  for (auto& child : from.children()) {
    if (child->name() == name && !child->pendingDestroy()) return child.get();
    if (GameObject* found = FindDeep(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view path) {
  auto slash = path.find('/');
  // Each name may lie at any depth below the previous match. The search commits to the first match
  // for a name and does not return to try another.
  GameObject* at = FindDeep(*this, path.substr(0, slash));
  while (at && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    at = FindDeep(*at, path.substr(0, slash));
  }
  return at;
}

std::string GameObject::Path() const {
  // Paths start below the scene root, which has no name of its own in them.
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->Path() + "/" + name_;
}

int GameObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& list = parent_->children_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  const auto from = static_cast<size_t>(SiblingIndex());
  auto owned = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts positions after the object has been taken out: moving A to 2 in A, B, C, D
  // gives B, C, A, D. Negative values mean first and large ones last.
  const auto to = std::min(static_cast<size_t>(std::max(0, index)), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
}

void GameObject::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void GameObject::Detach(GameObject& child, std::unique_ptr<GameObject>& out) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
  // When the object is not a child here, out stays untouched.
  if (it == children_.end()) return;
  out = std::move(*it);
  children_.erase(it);
}

void GameObject::SetParent(GameObject& parent) {
  // A root cannot be moved, and naming the current parent keeps the sibling position.
  if (!parent_ || parent_ == &parent) return;
  std::unique_ptr<GameObject> owned;
  parent_->Detach(*this, owned);
  parent_ = &parent;
  // The object becomes the last sibling. Its local position and scale are kept, so its place on
  // the canvas may change.
  parent.children_.push_back(std::move(owned));
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool before = activeInHierarchy();
  active_ = active;
  // Under a hidden parent only the flag changes and no one is told. An object not yet live is left
  // to MakeLive.
  if (live_ && before != activeInHierarchy()) engine_->OnActivationChanged(*this, active);
}

namespace {
// The one place that asks a component's type: as it is attached.
ComponentKind KindOf(Component& c) {
  // The first match wins, so a class that fits several kinds takes the earliest in this list.
  if (dynamic_cast<Behaviour*>(&c)) return ComponentKind::Behaviour;
  if (dynamic_cast<TweenPlayer*>(&c)) return ComponentKind::TweenPlayer;
  if (dynamic_cast<Animator*>(&c)) return ComponentKind::Animator;
  if (dynamic_cast<ParticleSystem*>(&c)) return ComponentKind::ParticleSystem;
  if (dynamic_cast<ScrollView*>(&c)) return ComponentKind::ScrollView;
  if (dynamic_cast<Image*>(&c)) return ComponentKind::Image;
  if (dynamic_cast<Text*>(&c)) return ComponentKind::Text;
  if (dynamic_cast<Button*>(&c)) return ComponentKind::Button;
  if (dynamic_cast<Slider*>(&c)) return ComponentKind::Slider;
  return ComponentKind::Other;
}
}  // namespace

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Owner and kind must be set before the engine is told, since it picks the lifecycle step by
  // type and Awake may ask for its object.
  component->owner_ = this;
  component->kind_ = KindOf(*component);
  components_.push_back(std::move(component));
  if (live_) engine_->OnComponentAdded(*this, *components_.back());
}

bool GameObject::SendMessage(std::string_view method, std::optional<int> arg) {
  // Invoke stands before the || so that a behaviour is still called after an earlier one knew the
  // method.
  bool known = false;
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* behaviour = As<Behaviour>(*components_[i]); behaviour && !behaviour->destroyed_)
      known = behaviour->Invoke(method, arg) || known;
  return known;
}

bool GameObject::Knows(std::string_view method) {
  for (size_t i = 0; i < components_.size(); ++i)
    if (auto* behaviour = As<Behaviour>(*components_[i]); behaviour && !behaviour->destroyed_)
      if (behaviour->Knows(method)) return true;
  return false;
}

}  // namespace engine
