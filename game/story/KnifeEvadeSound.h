#pragma once
// On the knife-evade effect's animated object: the animation's events play the
// evade sound as the princess dodges and hide the knife once it has flown past.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace game {

class SoundsController;

namespace story {

class KnifeEvadeSound : public engine::Behaviour {
 public:
  SoundsController* SC_Sounds = nullptr;
  engine::GameObject* GO_Knife = nullptr;

  void PlaySoundEvade();
  void SetFalseKnife();
  void OnDestroy() override;

  bool Invoke(std::string_view method, std::optional<int> arg) override;
};

}  // namespace story
}  // namespace game
