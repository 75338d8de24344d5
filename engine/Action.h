#pragma once
// What scene data calls: a button's click, a configured tween's end, an animation
// event. Calls go through a Handle so that a late call into a destroyed object is
// silently dropped.

#include <functional>
#include <optional>
#include <string>

#include "engine/GameObject.h"

namespace engine {

using Action = std::function<void()>;

// The named public method of the controllers on `target`.
inline Action Call(GameObject& target, std::string method, std::optional<int> arg = std::nullopt) {
  return [handle = target.handle(), method = std::move(method), arg] {
    if (GameObject* object = handle.get(); object && !object->pendingDestroy()) object->SendMessage(method, arg);
  };
}

}  // namespace engine
