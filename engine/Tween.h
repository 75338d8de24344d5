#pragma once
// Tweens: a value of a scene object driven from its current value to a target over
// a duration. A tween is killed with its object; an auto-killed tween goes once it
// completes. Tweens run on scaled time unless set to unscaled.
//
//   engine.tweens().Scale(window, {0, 0, 0}, 0.4f).SetEase(Ease::InBack).SetUnscaled(true);

#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Ease.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Image;
class Random;
class Text;

enum class TweenKind { Move, MoveX, Scale, Shake, Fade };

struct ShakeParams {
  float strength = 1;
  int vibrato = 10;
  float randomness = 90;  // degrees of freedom of each new direction
  bool snapping = false;
  bool fadeOut = true;
};

class Tween {
 public:
  Tween(TweenKind kind, GameObject& target, float duration);

  Tween& SetEase(Ease e) { ease_ = e; return *this; }
  Tween& SetUnscaled(bool unscaled) { unscaled_ = unscaled; return *this; }
  Tween& SetDelay(float seconds) { delay_ = delayLeft_ = seconds; return *this; }
  // -1 loops for ever; yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, bool yoyo = false) { loops_ = loops; yoyo_ = yoyo; return *this; }
  Tween& SetAutoKill(bool autoKill) { autoKill_ = autoKill; return *this; }
  Tween& OnComplete(Action action) { onComplete_ = std::move(action); return *this; }
  Tween& From(Vec3 from) { from_ = from; hasFrom_ = true; return *this; }
  Tween& From(float alpha) { from_.x = alpha; hasFrom_ = true; return *this; }

  void Kill() { killed_ = true; }
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  // Back to the start value, then plays again from the beginning.
  void Restart();
  void Rewind();

  bool killed() const { return killed_; }
  bool complete() const { return complete_; }
  bool playing() const { return !paused_ && !complete_ && !killed_; }
  bool unscaled() const { return unscaled_; }
  bool autoKill() const { return autoKill_; }
  GameObject* target() const { return target_.get(); }
  float duration() const { return duration_; }

  // Advances by `dt` seconds; returns false once the tween is over for good.
  bool Step(float dt, Random& random);

 private:
  friend class Tweens;
  Vec3 ReadValue() const;
  void Apply(float eased);
  void PrepareShake(Random& random);

  TweenKind kind_;
  Handle target_;
  // For fades: the image of the target, or its text when it has no image; both
  // live as long as the target.
  Image* image_ = nullptr;
  Text* text_ = nullptr;
  float duration_;
  // Summed in double, and compared with a hair of slack like timed waits, so that
  // a one-second tween at 60 frames a second ends in its sixtieth frame.
  double elapsed_ = 0;
  float delay_ = 0;
  float delayLeft_ = 0;
  Ease ease_ = Ease::Default;
  bool unscaled_ = false;
  bool autoKill_ = true;
  int loops_ = 1;
  int loopsDone_ = 0;
  bool yoyo_ = false;
  bool paused_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool hasFrom_ = false;
  Vec3 from_{};
  Vec3 to_{};
  ShakeParams shake_;
  std::vector<Vec3> shakePoints_;
  Action onComplete_;
};

// The tweens of the running game, advanced once a frame.
class Tweens {
 public:
  explicit Tweens(Random& random) : random_(random) {}

  Tween& Move(GameObject& target, Vec3 to, float duration);
  Tween& MoveX(GameObject& target, float x, float duration);
  Tween& Scale(GameObject& target, Vec3 to, float duration);
  Tween& Shake(GameObject& target, float duration, ShakeParams params);
  // Fades the alpha of the image on `target` (of its text if it has no image).
  Tween& Fade(GameObject& target, float alpha, float duration);

  // Kills the tweens of an object (not those of its children).
  void Kill(const GameObject& target);
  void Update(float dt, float unscaledDt);
  size_t count() const { return tweens_.size(); }

  // For components that own configured tweens and step them themselves.
  static std::unique_ptr<Tween> Make(TweenKind kind, GameObject& target, Vec3 to, float duration);

 private:
  Tween& Add(std::unique_ptr<Tween> tween);
  Random& random_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
