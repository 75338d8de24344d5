#pragma once
// A tappable rectangle. A menu's button clicks when a press and its release land on
// it, so a finger can slide off to think better of it; a button that acts on press
// (a punch, a guard) clicks the moment the finger lands, and its release does nothing.

#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  bool actsOnPress = false;
  // The area that answers a press, centred on the object, in its own units: a
  // fingertip needs more room than a small picture. Where it is smaller than the
  // object's rectangle, the rectangle answers.
  Vec2 touchSize{};
  std::vector<Action> onClick;
  void Click() const {
    for (const Action& action : std::vector<Action>(onClick)) action();
  }
};

}  // namespace engine
