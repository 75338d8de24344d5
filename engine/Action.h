#pragma once
// What scene data calls: a button's click, a configured tween's end, an animation
// event. Calls go through a Handle so that a late call into a destroyed object is
// silently dropped.
//
// A call by name keeps its target and method inside the action (`CallByName`), so
// that a scene's wiring can be checked once the scene is built (Wiring.h); a call
// that no controller answers is reported to the trace, never dropped unseen. Code
// that calls one of its own controller's methods later passes the method itself.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace engine {

using Action = std::function<void()>;

// The named public method of the controllers on `target`.
struct CallByName {
  Handle target;
  std::string method;
  std::optional<int> arg;
  void operator()() const;
};

inline Action Call(GameObject& target, std::string method, std::optional<int> arg = std::nullopt) {
  return CallByName{target.handle(), std::move(method), arg};
}

// The call by name an action makes; nullptr for any other action.
inline const CallByName* CallOf(const Action& action) { return action.target<CallByName>(); }

// A method of a controller, called while the controller lives.
template <class T>
Action Call(std::type_identity_t<T>& controller, void (T::*method)()) {
  static_assert(std::is_base_of_v<Behaviour, T>, "a typed call is made on a controller");
  return [handle = controller.gameObject().handle(), &controller, method] {
    if (GameObject* object = handle.get(); object && !object->pendingDestroy() && !controller.destroyed())
      (controller.*method)();
  };
}

}  // namespace engine
