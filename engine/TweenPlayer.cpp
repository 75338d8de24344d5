/*
 * Plays several tweens on the component's own object as one unit: Restart rebuilds them from the
 * tracks, and Tick steps them together until the last has completed, then runs the action.
 */
#include "engine/TweenPlayer.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void TweenPlayer::Build() {
  tweens_.clear();
  for (const Track& track : tracks) {
    auto tween = Tweens::Make(track.kind, gameObject(), track.to, track.duration);
    tween->SetEase(track.ease).SetDelay(track.delay).SetLoops(track.loops, track.yoyo).SetAutoKill(false);
    if (track.kind == TweenKind::Fade) tween->From(track.from.x);
    else tween->From(track.from);
    tweens_.push_back(std::move(tween));
  }
}

void TweenPlayer::Restart() {
  Build();
  running_ = true;
  paused_ = false;
  // Show the first frame at once so that a restarted entrance never flashes its end pose.
  Tick(0, 0);
}

void TweenPlayer::Pause() { paused_ = true; }
void TweenPlayer::Play() { paused_ = false; }
bool TweenPlayer::playing() const { return running_ && !paused_; }

void TweenPlayer::OnShown() {
  if (autoPlay) Restart();
}

void TweenPlayer::Tick(float dt, float unscaledDt) {
  if (!running_ || paused_) return;
  const float step = unscaled ? unscaledDt : dt;
  // With no tracks this stays true and the action runs on the first tick; a track that loops for
  // ever holds it back.
  bool allDone = true;
  for (auto& tween : tweens_) {
    tween->Step(step, engine().random());
    allDone = allDone && tween->complete();
  }
  if (!allDone) return;
  // Cleared before the action runs, so that a Restart made inside it stays in force.
  running_ = false;
  if (onComplete) {
    Action done = onComplete;
    done();
  }
}

}  // namespace engine
