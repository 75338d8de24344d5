#pragma once
// A configured tween of the scene: one or more tracks on its own object that play
// together, restarted each time the object is shown (unless autoPlay is off), and
// an action when every track has ended. The code restarts, pauses or resumes it.

#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {

class TweenPlayer : public Component {
 public:
  struct Track {
    TweenKind kind;
    Vec3 from;  // for fades only `from.x` / `to.x` (alpha) are used
    Vec3 to;
    float duration;
    float delay = 0;
    Ease ease = Ease::Default;
    int loops = 1;
    bool yoyo = false;
  };

  std::vector<Track> tracks;
  bool autoPlay = true;
  bool unscaled = false;
  Action onComplete;

  void Restart();
  void Pause();
  void Play();
  bool playing() const;
  // Advanced by the frame loop while the object is shown.
  void Tick(float dt, float unscaledDt);
  void OnShown();

 private:
  void Build();
  std::vector<std::unique_ptr<Tween>> tweens_;
  bool running_ = false;
  bool paused_ = false;
};

// Restarts the configured tween of an object, if it has one.
inline void RestartTween(GameObject* object) {
  if (!object) return;
  if (auto* tween = object->GetComponent<TweenPlayer>()) tween->Restart();
}

}  // namespace engine
