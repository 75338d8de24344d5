#pragma once
// Receives the events of the skill cut-in: the princess's face animation plays the
// skill sound and, at its end, hands over to the finishing blow; the finishing
// effect, at its end, lets the battle go on.

#include "engine/Behaviour.h"

namespace game {

class GameController;
class SoundsController;

class PrincessSkill : public engine::Behaviour {
 public:
  GameController* GC_Controller = nullptr;
  SoundsController* SC_Controller = nullptr;

  void PlaySkillSound();
  void EndSkillAnimation();
  void EndSkillEffect();

  void OnDestroy() override;
  bool Invoke(std::string_view method, std::optional<int> arg) override;
};

}  // namespace game
