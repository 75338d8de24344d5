#pragma once
// A tappable rectangle: a press and a release over the same enabled button click it.

#include <vector>

#include "engine/Action.h"
#include "engine/Component.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<Action> onClick;
  void Click() const {
    for (const Action& action : std::vector<Action>(onClick)) action();
  }
};

}  // namespace engine
