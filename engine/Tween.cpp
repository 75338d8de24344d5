/*
 * Moves, scales, fades or shakes scene objects by writing to their fields over time. Update passes
 * the frame time to each listed tween's Step, which uses up the delay, fixes the start value on
 * the first active step, and turns elapsed time into an eased fraction for Apply to write. Killing
 * only sets a flag; the list is trimmed at the end of Update. Tweens from Make stay outside that
 * list, so their owner has to step them.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace engine {

Tween::Tween(TweenKind kind, GameObject& target, float duration)
    : kind_(kind), target_(target.handle()), duration_(std::max(0.0f, duration)) {
  if (kind == TweenKind::Fade) {
    image_ = target.GetComponent<Image>();
    if (!image_) text_ = target.GetComponent<Text>();
  }
}

Vec3 Tween::ReadValue() const {
  GameObject* object = target_.get();
  switch (kind_) {
    case TweenKind::Move:
    case TweenKind::MoveX:
    case TweenKind::Shake: return object->position;
    case TweenKind::Scale: return object->scale;
    // Alpha travels in x, as in From and Fade; a target with neither image nor text reads as 0.
    case TweenKind::Fade: return {image_ ? image_->color.a : text_ ? text_->color.a : 0, 0, 0};
  }
  return {};
}

void Tween::Apply(float eased) {
  GameObject* object = target_.get();
  switch (kind_) {
    case TweenKind::Move: object->position = Lerp(from_, to_, eased); break;
    case TweenKind::MoveX: object->position.x = Lerp(from_.x, to_.x, eased); break;
    case TweenKind::Scale: object->scale = Lerp(from_, to_, eased); break;
    case TweenKind::Fade:
      if (image_) image_->color.a = Lerp(from_.x, to_.x, eased);
      if (text_) text_->color.a = Lerp(from_.x, to_.x, eased);
      break;
    case TweenKind::Shake: {
      // Walk from point to point of the precomputed path; the last point is home.
      const float along = eased * static_cast<float>(shakePoints_.size());
      // With 6 points, eased 0.25 gives along 1.5: index 1, halfway from point 0 to point 1. At
      // eased 1, along is 6, so the clamp picks index 5 with a fraction of 1, which lands on the
      // last point.
      const size_t index = std::min(static_cast<size_t>(along), shakePoints_.size() - 1);
      const Vec3 previous = index == 0 ? from_ : shakePoints_[index - 1];
      Vec3 p = Lerp(previous, shakePoints_[index], along - static_cast<float>(index));
      if (shake_.snapping) p = {std::round(p.x), std::round(p.y), p.z};
      object->position = p;
      break;
    }
  }
}

void Tween::PrepareShake(Random& random) {
  shakePoints_.clear();
  // A vibrato of 10 over 0.5 s gives 5 points; the minimum of 1 keeps the division by count valid
  // for a zero duration.
  const int count = std::max(1, static_cast<int>(static_cast<float>(shake_.vibrato) * duration_));
  float angle = random.Range(0.0f, 360.0f);
  for (int i = 0; i < count; ++i) {
    // For 5 points the strength factors run 1, 0.8, 0.6, 0.4, 0.2.
    const float fade = shake_.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    // Each new direction turns roughly away from the last one, within the randomness.
    angle = angle + 180 + random.Range(-shake_.randomness, shake_.randomness);
    const float radians = angle * std::numbers::pi_v<float> / 180;
    const float strength = shake_.strength * fade;
    shakePoints_.push_back(from_ + Vec3{std::cos(radians) * strength, std::sin(radians) * strength, 0});
  }
  shakePoints_.push_back(from_);
}

void Tween::Restart() {
  // Before the first active step nothing was written and from_ may be unread, so there is nothing
  // to put back. started_ stays set: a replay reuses the same start value and shake path.
  if (started_ && target_.get()) {
    // Apply would round the position when snapping is on, so a shake goes back to from_ directly.
    if (kind_ == TweenKind::Shake) target_.get()->position = from_;
    else Apply(0);
  }
  elapsed_ = 0;
  delayLeft_ = delay_;
  loopsDone_ = 0;
  complete_ = false;
  paused_ = false;
  killed_ = false;
}

void Tween::Rewind() {
  Restart();
  paused_ = true;
}

bool Tween::Step(float dt, Random& random) {
  if (killed_ || !target_.get()) return false;
  if (paused_ || complete_) return true;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return true;
    // Time beyond the delay counts towards the tween: 0.125 s left and a 0.5 s step leave 0.375 s
    // to play.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  if (!started_) {
    // The start value is read when the tween starts, not when it is made.
    started_ = true;
    if (!hasFrom_) from_ = ReadValue();
    // Only x is driven, leaving y and z free for other code to change meanwhile.
    if (kind_ == TweenKind::MoveX) from_ = {from_.x, 0, 0};
    if (kind_ == TweenKind::Shake) PrepareShake(random);
  }
  elapsed_ += dt;
  const bool ended = elapsed_ + 1e-6 >= duration_;
  float t = ended ? 1.0f : static_cast<float>(elapsed_ / duration_);
  // loopsDone_ is 1 during the second pass, so at t 0.25 the ease is evaluated at 0.75.
  const bool backwards = yoyo_ && (loopsDone_ % 2 == 1);
  Apply(Evaluate(ease_, backwards ? 1 - t : t));
  if (t < 1) return true;
  ++loopsDone_;
  // A negative count never completes; 0 and 1 both play a single pass.
  if (loops_ < 0 || loopsDone_ < loops_) {
    elapsed_ = 0;
    return true;
  }
  complete_ = true;
  if (onComplete_) {
    Action done = onComplete_;  // the callback may kill or restart this tween
    done();
  }
  // The flags are read after the callback, so a Restart in it clears complete_ and keeps the tween
  // alive, while a Kill ends it.
  return !(autoKill_ && complete_) && !killed_;
}

std::unique_ptr<Tween> Tweens::Make(TweenKind kind, GameObject& target, Vec3 to, float duration) {
  auto tween = std::make_unique<Tween>(kind, target, duration);
  tween->to_ = to;
  return tween;
}

Tween& Tweens::Add(std::unique_ptr<Tween> tween) {
  tweens_.push_back(std::move(tween));
  // The tween sits on the heap, so this reference survives growth of the list, until Update erases
  // the tween.
  return *tweens_.back();
}

Tween& Tweens::Move(GameObject& target, Vec3 to, float duration) { return Add(Make(TweenKind::Move, target, to, duration)); }
Tween& Tweens::MoveX(GameObject& target, float x, float duration) { return Add(Make(TweenKind::MoveX, target, {x, 0, 0}, duration)); }
Tween& Tweens::Scale(GameObject& target, Vec3 to, float duration) { return Add(Make(TweenKind::Scale, target, to, duration)); }
Tween& Tweens::Fade(GameObject& target, float alpha, float duration) { return Add(Make(TweenKind::Fade, target, {alpha, 0, 0}, duration)); }

Tween& Tweens::Shake(GameObject& target, float duration, ShakeParams params) {
  auto tween = Make(TweenKind::Shake, target, {}, duration);
  tween->shake_ = params;
  tween->ease_ = Ease::Linear;
  return Add(std::move(tween));
}

void Tweens::Kill(const GameObject& target) {
  for (auto& tween : tweens_)
    if (tween->target() == &target) tween->Kill();
}

void Tweens::Update(float dt, float unscaledDt) {
  // Tweens created by a completion start in the next frame.
  const size_t count = tweens_.size();
  // Indexing matters here: a callback may add tweens and reallocate the vector, which would
  // invalidate iterators.
  for (size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.Step(tween.unscaled() ? unscaledDt : dt, random_)) tween.Kill();
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->killed() || !tween->target(); });
}

}  // namespace engine
