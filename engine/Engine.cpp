/*
 * Advances the game one frame at a time over two object trees, the surviving root and the scene
 * root. Step moves the clock, refits the screen, replaces the scene if one is due, then delivers
 * input, updates controllers, resumes routines and ticks tweens and components. EndFrame resumes
 * the end-of-frame routines and then frees what Destroy queued. Destroy only marks a subtree and
 * stores a handle; DestroyNow runs the farewell callbacks and releases the memory. Callbacks may
 * change the trees in the middle of a walk, so the walks lean on indices, handles and collected
 * lists.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/TweenPlayer.h"

namespace engine {

Engine::Engine(Platform& platform, AudioDevice& audio, PreferenceStorage& storage, Trace& trace,
               std::string assetRoot)
    : platform_(platform),
      audio_(audio),
      trace_(trace),
      resources_(std::move(assetRoot)),
      prefs_(storage, trace),
      tweens_(random_),
      persistentRoot_(std::make_unique<GameObject>("DontDestroyOnLoad", *this)),
      sceneRoot_(std::make_unique<GameObject>("Scene", *this)) {
  // Live roots pass the flag on to the children created under them, so later additions wake at
  // once. SwitchScene lowers the scene root's flag while a builder runs.
  persistentRoot_->live_ = true;
  sceneRoot_->live_ = true;
  // Fitted here as well as in Step, because world positions and sizes read screen() and may be
  // asked for before the first frame.
  screen_ = ScreenFit::For(platform_.ScreenWidth(), platform_.ScreenHeight());
  prefs_.Load();
}

Engine::~Engine() {
  // Controllers see OnDestroy for everything still alive when the run ends.
  DestroyNow(*sceneRoot_);
  // The survivors go second, so a scene controller's OnDestroy can still reach them.
  DestroyNow(*persistentRoot_);
}

void Engine::SetTimeScale(float scale) {
  // A negative scale is stored as 0, which freezes scaled time instead of running it backwards.
  if (scale < 0) scale = 0;
  // Setting the same value again leaves no trace entry, so the trace holds changes only.
  if (scale == timeScale_) return;
  timeScale_ = scale;
  trace_.TimeScale(scale);
}

void Engine::SetListenerVolume(float volume) {
  listenerVolume_ = Clamp01(volume);
  audio_.SetListenerVolume(listenerVolume_);
}

void Engine::OpenURL(const std::string& url) {
  trace_.Url(url);
  platform_.OpenURL(url);
}

void Engine::Quit() {
  trace_.Quit();
  // Step and EndFrame do not look at this flag; a runtime learns of it through quitRequested().
  quit_ = true;
  platform_.Quit();
}

void Engine::Vibrate() {
  trace_.Vibrate();
  platform_.Vibrate();
}

void Engine::SetClipboard(const std::string& text) {
  trace_.Clipboard(text);
  platform_.SetClipboard(text);
}

// ---------------------------------------------------------------- the frame

void Engine::Step(float unscaledDt) {
  time_.unscaledDeltaTime = unscaledDt;
  // With a scale of 0.5 and a frame of 0.02 s, deltaTime is 0.01 and unscaledDeltaTime stays 0.02.
  // The scale is read once, so a change made during the frame shows in deltaTime from the next
  // Step.
  time_.deltaTime = unscaledDt * timeScale_;
  time_.unscaledTime += unscaledDt;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  // A resized window or a turned device lays the scene out anew from here on.
  screen_ = ScreenFit::For(platform_.ScreenWidth(), platform_.ScreenHeight());
  // Replacing the scene before input and updates lets a new scene be hit-tested and started in the
  // very Step that builds it.
  SwitchScene();
  audio_.Advance(unscaledDt);
  DeliverInput();
  StartAndUpdate();
  ResumeRoutines(WaitKind::Seconds);
  tweens_.Update(time_.deltaTime, unscaledDt);
  // Components tick last, so particles and scroll layouts work from what this frame's updates,
  // routines and tweens have left.
  TickComponents(*persistentRoot_);
  TickComponents(*sceneRoot_);
}

void Engine::EndFrame() {
  // These routines run before the queue is emptied, so an object they destroy still goes this
  // frame.
  ResumeRoutines(WaitKind::EndOfFrame);
  std::vector<Handle> doomed;
  // Swapping the queue out keeps the loop valid when an OnDestroy calls Destroy: the new handle
  // lands in toDestroy_ and waits for the next EndFrame. A handle whose object has already gone
  // reads null and is skipped.
  doomed.swap(toDestroy_);
  for (Handle& handle : doomed)
    if (GameObject* object = handle.get()) DestroyNow(*object);
}

void Engine::SwitchScene() {
  if (scenes_.pending_.empty()) return;
  // With a count of 2, two Steps only count down and report 0.9, and the third makes the switch.
  if (scenes_.framesToWait_ > 0) {
    --scenes_.framesToWait_;
    if (scenes_.pendingOp_) scenes_.pendingOp_->progress = 0.9f;
    return;
  }
  // The request is taken and cleared before any controller code runs, so one stored during the
  // switch stays for a later Step.
  const std::string name = std::exchange(scenes_.pending_, {});
  auto op = std::exchange(scenes_.pendingOp_, nullptr);

  // The old scene goes first, with its controllers, routines and tweens.
  while (!sceneRoot_->children_.empty()) DestroyNow(*sceneRoot_->children_.back());
  scenes_.active_ = name;
  scenes_.expected_.clear();
  resources_.BeginScene();
  trace_.Scene(name);
  // The scene root has no children now, so this finds the shown controllers of the surviving tree.
  // Those that never woke are passed over.
  CollectBehaviours(scratch_);
  for (Behaviour* survivor : scratch_)
    if (survivor->awoken_) survivor->OnSceneChange();
  // With the flag down, objects the builder creates are not live and their components attach
  // silently, so no Awake sees a half-built scene. A name without a builder gives an empty scene.
  sceneRoot_->live_ = false;
  if (auto it = scenes_.builders_.find(name); it != scenes_.builders_.end()) it->second(*sceneRoot_);
  sceneRoot_->live_ = true;
  // A controller may move its object to the surviving root as it wakes (the game
  // state does), so walk a snapshot of the scene's objects.
  std::vector<Handle> built;
  for (auto& child : sceneRoot_->children_) built.push_back(child->handle());
  for (Handle& handle : built)
    if (GameObject* child = handle.get()) MakeLive(*child);
  if (op) {
    // The operation finishes only after the new controllers have woken, so whoever waits on isDone
    // finds them ready.
    op->progress = 1;
    op->isDone = true;
  }
}

void Engine::MakeLive(GameObject& object) {
  // Objects come alive in creation order; each shown object's controllers wake and
  // are enabled before the next object's.
  object.live_ = true;
  // A hidden object becomes live but does not wake; OnActivationChanged wakes it when it is first
  // shown.
  if (object.activeInHierarchy()) {
    for (size_t i = 0; i < object.components_.size(); ++i) OnComponentAdded(object, *object.components_[i]);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) MakeLive(*object.children_[i]);
}

// Shared by Attach, MakeLive and OnActivationChanged. Awake runs once in a controller's life,
// while OnEnable follows each showing.
void Engine::OnComponentAdded(GameObject& object, Component& component) {
  if (!object.activeInHierarchy()) return;
  if (auto* b = As<Behaviour>(component)) {
    if (!b->awoken_) {
      // Set before the call, so an Awake that hides and shows its own object does not run a second
      // time.
      b->awoken_ = true;
      b->Awake();
    }
    // Awake may have destroyed its own object, which then must not be enabled.
    if (!b->destroyed_ && !object.pendingDestroy_) b->OnEnable();
  } else if (auto* tp = As<TweenPlayer>(component)) {
    tp->OnShown();
  } else if (auto* an = As<Animator>(component)) {
    an->OnShown();
  } else if (auto* ps = As<ParticleSystem>(component)) {
    ps->OnShown();
  }
}

void Engine::OnActivationChanged(GameObject& object, bool nowActive) {
  // Only the objects whose visibility really changed: a hidden child stays hidden.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (nowActive) {
      OnComponentAdded(object, component);
    } else if (auto* b = As<Behaviour>(component); b && b->awoken_ && !b->destroyed_) {
      // A controller that never woke has nothing to undo, hence the awoken_ test. Other component
      // kinds need no call: TickComponents stops reaching them once the object is hidden.
      b->OnDisable();
      // A hidden controller's routines end, as its object no longer runs.
      b->StopAllRoutines();
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i)
    if (object.children_[i]->active_) OnActivationChanged(*object.children_[i], nowActive);
}

void Engine::CollectBehaviours(std::vector<Behaviour*>& out) {
  out.clear();
  auto walk = [&](auto& self, GameObject& object) -> void {
    // Skipping here drops the whole subtree, so no child has to check its ancestors.
    if (!object.active_ || object.pendingDestroy_) return;
    for (auto& component : object.components_)
      if (auto* b = As<Behaviour>(*component); b && !b->destroyed_) out.push_back(b);
    for (size_t i = 0; i < object.children_.size(); ++i) self(self, *object.children_[i]);
  };
  walk(walk, *persistentRoot_);
  walk(walk, *sceneRoot_);
}

void Engine::StartAndUpdate() {
  // Controllers shown during this frame's Updates wait for the next frame.
  CollectBehaviours(scratch_);
  const std::vector<Behaviour*>& frame = scratch_;
  // The list was collected before the callbacks ran, and an earlier controller may since have
  // hidden or destroyed a later one. Destroy frees nothing until EndFrame, so the pointers can
  // still be asked.
  auto runnable = [](Behaviour* b) {
    return !b->destroyed_ && !b->gameObject().pendingDestroy_ && b->gameObject().activeInHierarchy();
  };
  // A separate pass, so the collected controllers' Starts are done before the first Update. One
  // hidden by an earlier Start stays unstarted and gets its turn once shown again.
  for (Behaviour* b : frame) {
    if (!b->started_ && runnable(b)) {
      b->started_ = true;
      b->Start();
    }
  }
  for (Behaviour* b : frame)
    if (runnable(b)) b->Update();
}

void Engine::ResumeRoutines(WaitKind phase) {
  // Objects marked by Destroy are not collected, so their routines get no end-of-frame resume.
  CollectBehaviours(scratch_);
  for (Behaviour* b : scratch_)
    if (!b->destroyed_ && !b->runs_.empty()) b->ResumeRoutines(phase, time_.deltaTime, time_.frameCount);
}

void Engine::TickComponents(GameObject& object) {
  if (!object.active_) return;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // The kind was fixed when the component was attached, which makes the static casts valid
    // without a type query per frame.
    switch (component.kind()) {
      case ComponentKind::TweenPlayer:
        static_cast<TweenPlayer&>(component).Tick(time_.deltaTime, time_.unscaledDeltaTime);
        break;
      case ComponentKind::Animator: static_cast<Animator&>(component).Tick(time_.deltaTime); break;
      case ComponentKind::ParticleSystem: static_cast<ParticleSystem&>(component).Tick(time_.deltaTime, random_); break;
      case ComponentKind::ScrollView: static_cast<ScrollView&>(component).Layout(); break;
      default: break;
    }
  }
  for (size_t i = 0; i < object.children_.size(); ++i) TickComponents(*object.children_[i]);
}

// ---------------------------------------------------------------- objects

void Engine::DontDestroyOnLoad(GameObject& object) { object.SetParent(*persistentRoot_); }

void Engine::Destroy(GameObject& object) {
  // Destroying a parent and then its child queues only the parent. In the opposite order both are
  // queued, and the child goes first.
  if (object.pendingDestroy_) return;
  auto mark = [](auto& self, GameObject& o) -> void {
    o.pendingDestroy_ = true;
    for (auto& child : o.children_) self(self, *child);
  };
  mark(mark, object);
  toDestroy_.push_back(object.handle());
}

void Engine::DestroyNow(GameObject& object) {
  auto farewell = [this](auto& self, GameObject& o) -> void {
    // Read before any callback, so a controller whose OnDisable changes visibility does not alter
    // who else on this object is disabled.
    const bool shown = o.activeInHierarchy();
    for (auto& component : o.components_) {
      auto* b = As<Behaviour>(*component);
      if (!b || b->destroyed_) continue;
      if (b->awoken_ && shown) b->OnDisable();
      if (b->awoken_) b->OnDestroy();
      b->destroyed_ = true;
      // Stopped after OnDestroy, so a routine started there ends too.
      b->StopAllRoutines();
    }
    tweens_.Kill(o);
    for (size_t i = 0; i < o.children_.size(); ++i) self(self, *o.children_[i]);
  };
  // The whole subtree gets its callbacks, parents first, while its memory is still intact; the
  // release comes below.
  farewell(farewell, object);
  // The roots have no parent to detach from and must outlive their contents, so only their
  // children are freed.
  if (&object == sceneRoot_.get() || &object == persistentRoot_.get()) {
    object.children_.clear();
    return;
  }
  // Detach moves ownership here, and the object is freed when this pointer leaves scope.
  std::unique_ptr<GameObject> owned;
  if (object.parent_) object.parent_->Detach(object, owned);
}

// ---------------------------------------------------------------- input

Vec2 TouchSize(const GameObject& object) {
  Vec2 size = object.RectSize();
  Vec2 touch{};
  if (const auto* button = object.GetComponent<Button>()) touch = button->touchSize;
  else if (const auto* slider = object.GetComponent<Slider>()) touch = slider->touchSize;
  // Each axis takes the larger value: a 40 x 100 rectangle with a touch size of 80 x 60 answers on
  // 80 x 100.
  return {std::max(size.x, touch.x), std::max(size.y, touch.y)};
}

void Engine::QueueKey(Key key) { input_.queued_[static_cast<size_t>(key)] = true; }
void Engine::QueuePointer(PointerEvent event) { input_.pointer_.push_back(event); }

namespace {

bool Contains(const GameObject& object, Vec2 point) {
  const Vec2 size = TouchSize(object);
  const Vec3 scale = object.WorldScale();
  const Vec3 at = object.WorldPosition();
  // A mirrored object has a negative scale, so the half sizes are made positive. A zero size or
  // scale can't be hit.
  const float w = std::abs(size.x * scale.x) / 2, h = std::abs(size.y * scale.y) / 2;
  return w > 0 && h > 0 && point.x >= at.x - w && point.x <= at.x + w && point.y >= at.y - h && point.y <= at.y + h;
}

bool CatchesTaps(const GameObject& object) {
  // Such an image catches the tap even when nothing handles it, and so shields what lies beneath.
  if (const auto* image = object.GetComponent<Image>(); image && image->raycastTarget) return true;
  return object.GetComponent<Button>() || object.GetComponent<Slider>() || object.GetComponent<ScrollView>();
}

// One notch of the mouse wheel scrolls a list by about half a backlog entry.
constexpr float kWheelStep = 100;

// The scroll view that holds the hit object, if any.
ScrollView* ScrollViewOf(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    if (auto* view = o->GetComponent<ScrollView>()) return view;
  return nullptr;
}

// The object that answers a press: the hit object or the nearest parent that can.
GameObject* Handler(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent()) {
    // A disabled button ends the search instead of passing the press to the list around it.
    if (auto* button = o->GetComponent<Button>()) return button->interactable ? o : nullptr;
    if (auto* slider = o->GetComponent<Slider>()) return slider->interactable ? o : nullptr;
    if (o->GetComponent<ScrollView>()) return o;
  }
  return nullptr;
}

}  // namespace

GameObject* Engine::Find(const std::string& path) {
  if (GameObject* found = sceneRoot_->Find(path)) return found;
  return persistentRoot_->Find(path);
}

GameObject* Engine::HitTest(Vec2 point) {
  GameObject* top = nullptr;
  // Later in drawing order means on top, so the last hit wins. The surviving
  // objects are drawn first, under the scene.
  auto walk = [&](auto& self, GameObject& object) -> void {
    if (!object.active_ || object.pendingDestroy_) return;
    if (CatchesTaps(object) && Contains(object, point)) top = &object;
    for (size_t i = 0; i < object.children_.size(); ++i) self(self, *object.children_[i]);
  };
  walk(walk, *persistentRoot_);
  walk(walk, *sceneRoot_);
  return top;
}

void Engine::DeliverInput() {
  // Queued keys count as down for exactly one Step, and repeats of a key between two Steps merge
  // into one.
  input_.down_ = input_.queued_;
  input_.queued_ = {};
  std::vector<PointerEvent> events;
  // Events queued while these are handled wait for the next frame.
  events.swap(input_.pointer_);
  for (const PointerEvent& event : events) {
    if (event.type == PointerEvent::Wheel) {
      // Turning away from the player brings the top of the list into view.
      if (ScrollView* view = ScrollViewOf(HitTest(event.position))) view->Drag(-event.notches * kWheelStep);
      // Leaves lastPointer_ alone, so a wheel turn during a drag does not distort the next drag
      // distance.
      continue;
    }
    if (event.type == PointerEvent::Down) {
      GameObject* handler = Handler(HitTest(event.position));
      // Kept as a handle because the object may be gone before the finger lifts, even frames
      // later.
      pressed_ = handler ? handler->handle() : Handle();
      if (handler) {
        if (auto* slider = handler->GetComponent<Slider>()) slider->DragTo(event.position.x);
        // A punch lands with the finger: the press is the whole tap.
        if (auto* button = handler->GetComponent<Button>(); button && button->actsOnPress) {
          trace_.Tap(handler->Path(), false);
          button->Click();
        }
      }
    } else if (GameObject* held = pressed_.get()) {
      if (auto* slider = held->GetComponent<Slider>()) slider->DragTo(event.position.x);
      // Moving from y 300 to 320 drags the view by 20. A press that began on a button is held by
      // the button, so it does not scroll the list.
      if (auto* view = held->GetComponent<ScrollView>(); view && event.type == PointerEvent::Move)
        view->Drag(event.position.y - lastPointer_.y);
    }
    if (event.type == PointerEvent::Up) {
      GameObject* held = pressed_.get();
      pressed_ = Handle();
      // The release is resolved afresh, and it counts as a tap only if the same object would
      // answer it.
      GameObject* released = Handler(HitTest(event.position));
      const auto* heldButton = held ? held->GetComponent<Button>() : nullptr;
      if (heldButton && heldButton->actsOnPress) {
        // The press acted, wherever the finger lifts.
      } else if (held && held == released) {
        trace_.Tap(held->Path(), false);
        if (heldButton && heldButton->interactable) heldButton->Click();
        if (auto* slider = held->GetComponent<Slider>(); slider && slider->tapToggles) slider->Toggle();
      } else {
        trace_.Tap("", true);
      }
    }
    lastPointer_ = event.position;
  }
}

}  // namespace engine
