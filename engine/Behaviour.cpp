#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Behaviour::~Behaviour() = default;

bool Behaviour::Knows(std::string_view method) {
  callsHeld_ = true;
  const bool known = Invoke(method, std::nullopt);
  callsHeld_ = false;
  return known;
}

void Behaviour::StartRoutine(std::string name, Routine routine) {
  // A hidden or destroyed controller runs no routines.
  if (destroyed_ || !gameObject().activeInHierarchy() || routine.done()) return;
  const unsigned frame = engine().time().frameCount;
  runs_.push_back(Run{std::move(name), std::move(routine), false, frame});
  const size_t index = runs_.size() - 1;
  ++resumeDepth_;
  runs_[index].routine.Resume();
  --resumeDepth_;
  Sweep();
}

void Behaviour::StopRoutine(std::string_view name) {
  for (Run& run : runs_)
    if (run.name == name) run.stopped = true;
  Sweep();
}

void Behaviour::StopAllRoutines() {
  for (Run& run : runs_) run.stopped = true;
  Sweep();
}

int Behaviour::RunningRoutines(std::string_view name) const {
  return static_cast<int>(std::count_if(runs_.begin(), runs_.end(), [&](const Run& run) {
    return run.name == name && !run.stopped && !run.routine.done();
  }));
}

void Behaviour::Sweep() {
  // A routine may stop itself or others while it runs; frames are freed only once
  // nothing of this controller is executing.
  if (resumeDepth_ > 0) return;
  std::erase_if(runs_, [](const Run& run) { return run.stopped || run.routine.done(); });
}

void Behaviour::ResumeRoutines(WaitKind phase, double dt, unsigned frame) {
  ++resumeDepth_;
  // Routines started during this pass have already run their first step.
  const size_t count = runs_.size();
  for (size_t i = 0; i < count && !destroyed_; ++i) {
    if (runs_[i].stopped || runs_[i].routine.done()) continue;
    auto& promise = runs_[i].routine.promise();
    bool ready = false;
    if (phase == WaitKind::EndOfFrame) {
      ready = promise.wait == WaitKind::EndOfFrame;
    } else if (runs_[i].startedFrame != frame) {
      // A routine started in this frame's Update has had its step for this frame.
      switch (promise.wait) {
        case WaitKind::Seconds:
          promise.remaining -= dt;
          ready = promise.remaining <= 1e-6;
          break;
        case WaitKind::NextFrame: ready = true; break;
        case WaitKind::Load: ready = !promise.op || promise.op->isDone; break;
        default: break;
      }
    }
    if (ready) runs_[i].routine.Resume();
  }
  --resumeDepth_;
  Sweep();
}

}  // namespace engine
