/*
 * Walks an object tree depth first and gathers the calls by name that would find no method, all
 * into one list that the recursion passes down. The search changes nothing in the tree; reporting
 * is a separate step over the finished list.
 */
#include "engine/Wiring.h"

#include "engine/Action.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/TweenPlayer.h"

namespace engine {

namespace {

void Check(const Action& action, std::vector<UnknownCall>& out) {
  const CallByName* call = CallOf(action);
  // Null means the action holds no call by name, so there is nothing to look up.
  if (!call) return;
  // A target already gone is the dropped late call, not a misspelling.
  if (GameObject* target = call->target.get(); target && !target->Knows(call->method))
    out.push_back({target->Path(), call->method});
}

void Collect(GameObject& object, std::vector<UnknownCall>& out) {
  for (const auto& component : object.components()) {
    if (auto* button = As<Button>(*component)) {
      for (const Action& click : button->onClick) Check(click, out);
    } else if (auto* tween = As<TweenPlayer>(*component)) {
      Check(tween->onComplete, out);
    } else if (auto* animator = As<Animator>(*component)) {
      for (const Animator::State& state : animator->states)
        for (const Animator::Event& event : state.events) Check(event.action, out);
    } else if (auto* behaviour = As<Behaviour>(*component)) {
      // Here the path is that of the object holding the behaviour, while Check gives the path of
      // the call's target.
      for (std::string& name : behaviour->UnknownNames()) out.push_back({object.Path(), std::move(name)});
    }
  }
  // Parents report before their children, and a name missing in two places is listed twice.
  for (const auto& child : object.children()) Collect(*child, out);
}

}  // namespace

std::vector<UnknownCall> FindUnknownCalls(GameObject& root) {
  std::vector<UnknownCall> found;
  Collect(root, found);
  return found;
}

void ReportUnknownCalls(GameObject& root) {
  for (const UnknownCall& call : FindUnknownCalls(root)) root.engine().trace().UnknownCall(call.object, call.name);
}

}  // namespace engine
