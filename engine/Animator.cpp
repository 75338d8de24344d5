#include "engine/Animator.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace engine {

void Animator::Play(std::string_view name) {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name != name) continue;
    state_ = static_cast<int>(i);
    time_ = 0;
    ApplyFrame();
    return;
  }
}

const Animator::State* Animator::current() const {
  return state_ >= 0 && state_ < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state_)] : nullptr;
}

float Animator::currentStateLength() const {
  const State* s = current();
  return s ? s->length : 0;
}

float Animator::normalizedTime() const {
  const State* s = current();
  return s && s->length > 0 ? time_ / s->length : 0;
}

void Animator::OnShown() {
  // Shown again, the object starts its first state from the beginning.
  if (!states.empty()) Play(states.front().name);
}

void Animator::ApplyFrame() {
  const State* s = current();
  if (!s || s->frames.empty()) return;
  const float local = s->loop && s->length > 0 ? std::fmod(time_, s->length) : time_;
  const Frame* frame = &s->frames.front();
  for (const Frame& f : s->frames)
    if (f.time <= local) frame = &f;
  if (auto* image = gameObject().GetComponent<Image>()) {
    if (frame->sprite) image->sprite = frame->sprite;
    if (s->animateScaleAndAlpha) image->color.a = frame->alpha;
  }
  if (s->animateScaleAndAlpha) gameObject().scale = frame->scale;
}

void Animator::Tick(float dt) {
  const State* s = current();
  if (!s) return;
  const int state = state_;
  const float before = time_;
  time_ += dt * speed;
  // Fire the events whose moment this step reached: after the previous step's end,
  // up to and including this one's, so a moment that falls exactly on a frame
  // fires in that frame and only there. Moment 0 fires in the first step that
  // moves; a frozen animation fires nothing.
  auto reached = [&](float at) {
    return time_ > before && (at > before || (before == 0 && at == 0)) && at <= time_;
  };
  for (size_t i = 0; i < s->events.size() && state_ == state; ++i) {
    const Event& e = s->events[i];
    bool crossed = false;
    if (s->loop && s->length > 0) {
      const float start = std::floor(before / s->length), end = std::floor(time_ / s->length);
      for (float loop = start; loop <= end && !crossed; ++loop) crossed = reached(loop * s->length + e.time);
    } else {
      crossed = reached(e.time);
    }
    if (crossed && e.action) {
      Action action = e.action;  // the event may change the state
      action();
      s = current();
      if (!s) return;
    }
  }
  if (state_ == state) ApplyFrame();
}

}  // namespace engine
