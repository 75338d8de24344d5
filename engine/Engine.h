#pragma once
// The frame loop and the services of the running game. A runtime creates one
// Engine with its platform, audio device and preference storage, registers the
// scenes, loads the first one and calls Step once per frame.
//
// One frame, in order: the screen's fit (anchored objects follow it), scene
// replacement, input (taps, drags), Start of the controllers shown since the last
// frame, Update, routines waiting for time or for the next frame, tweens,
// configured tweens, animators and particles, layout, then, after the runtime has
// drawn, routines waiting for the end of the frame, and last the destruction of
// the objects destroyed during the frame.

#include <memory>
#include <string>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/JavaBridge.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ScreenFit.h"
#include "engine/SceneManager.h"
#include "engine/Trace.h"
#include "engine/Tween.h"

namespace engine {

class Behaviour;

// The size of the area that answers a press on an object, before scale: its
// rectangle, or its button's or slider's touch size where that is larger.
Vec2 TouchSize(const GameObject& object);

struct Time {
  float deltaTime = 0;          // scaled
  float unscaledDeltaTime = 0;
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  unsigned frameCount = 0;
};

class Engine {
 public:
  Engine(Platform& platform, AudioDevice& audio, PreferenceStorage& storage, Trace& trace,
         std::string assetRoot);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- the frame loop, driven by the runtime
  void Step(float unscaledDt);   // everything up to drawing
  void EndFrame();               // after drawing
  const Time& time() const { return time_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  // How the canvas meets the platform's screen, as of this frame's start.
  const ScreenFit& screen() const { return screen_; }

  // --- input, queued by the runtime
  void QueueKey(Key key);
  void QueuePointer(PointerEvent event);
  const Input& input() const { return input_; }
  // The topmost shown object under a canvas point that catches taps.
  GameObject* HitTest(Vec2 point);

  // --- scenes and objects
  SceneManager& scenes() { return scenes_; }
  GameObject& sceneRoot() { return *sceneRoot_; }
  GameObject& persistentRoot() { return *persistentRoot_; }
  // The object at a path ("GO_Setting/GO_Close") in the scene, else among the
  // survivors; nullptr when neither has it.
  GameObject* Find(const std::string& path);
  // Moves a root object of the scene to the root that survives scene changes.
  void DontDestroyOnLoad(GameObject& object);
  // Destroys an object and its subtree at the end of the frame.
  void Destroy(GameObject& object);
  // Runs the lifecycle steps of a new controller on an object that is already live.
  void OnComponentAdded(GameObject& object, Component& component);
  void OnActivationChanged(GameObject& object, bool nowActive);

  // --- services
  Tweens& tweens() { return tweens_; }
  Random& random() { return random_; }
  Resources& resources() { return resources_; }
  Preferences& prefs() { return prefs_; }
  AudioDevice& audio() { return audio_; }
  Platform& platform() { return platform_; }
  Trace& trace() { return trace_; }
  JavaBridge& bridge() { return bridge_; }
  int NewVoice() { return ++voices_; }
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  void OpenURL(const std::string& url);
  void Quit();
  void Vibrate();
  void SetClipboard(const std::string& text);
  bool quitRequested() const { return quit_; }

  // Every live controller in tree order (persistent objects first).
  void CollectBehaviours(std::vector<Behaviour*>& out);

 private:
  void SwitchScene();
  void DeliverInput();
  void StartAndUpdate();
  void ResumeRoutines(WaitKind phase);
  void TickComponents(GameObject& object);
  void DestroyNow(GameObject& object);
  void MakeLive(GameObject& object);

  Platform& platform_;
  AudioDevice& audio_;
  Trace& trace_;
  Random random_;
  Resources resources_;
  Preferences prefs_;
  Tweens tweens_;
  SceneManager scenes_;
  Input input_;
  JavaBridge bridge_{*this};
  Time time_;
  ScreenFit screen_;
  float timeScale_ = 1;
  float listenerVolume_ = 1;
  int voices_ = 0;
  bool quit_ = false;
  std::unique_ptr<GameObject> persistentRoot_;
  std::unique_ptr<GameObject> sceneRoot_;
  std::vector<Handle> toDestroy_;
  std::vector<Behaviour*> scratch_;
  // Pointer state between a press and its release.
  Handle pressed_;
  Vec2 lastPointer_{};
};

}  // namespace engine
