/*
 * Resolves a named call's target only when the action fires.
 */
#include "engine/Action.h"

#include "engine/Engine.h"

namespace engine {

void CallByName::operator()() const {
  GameObject* object = target.get();
  // A handle can still resolve while its object awaits destruction.
  if (!object || object->pendingDestroy()) return;
  if (!object->SendMessage(method, arg)) object->engine().trace().UnknownCall(object->Path(), method);
}

}  // namespace engine
