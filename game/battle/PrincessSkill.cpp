/*
 * Animation events arrive by name through Invoke, and each handler forwards to the sound or battle
 * controller if its pointer is set.
 */
#include "game/battle/PrincessSkill.h"

#include "game/audio/SoundsController.h"
#include "game/battle/GameController.h"

namespace game {

void PrincessSkill::PlaySkillSound() {
  if (SC_Controller) SC_Controller->PlaySkill();
}

void PrincessSkill::EndSkillAnimation() {
  if (GC_Controller) GC_Controller->CallbackHidePrincessFace();
}

void PrincessSkill::EndSkillEffect() {
  if (GC_Controller) GC_Controller->CallbackPostPrincessSkill();
}

// Once these are null, a late event does nothing, as the handlers test them first.
void PrincessSkill::OnDestroy() {
  GC_Controller = nullptr;
  SC_Controller = nullptr;
}

bool PrincessSkill::Invoke(std::string_view method, std::optional<int> arg) {
  // Built on the first call and shared by all instances; the names must match the strings the
  // battle scene gives its animation events.
  static const engine::MethodTable<PrincessSkill> kMethods{{
      {"PlaySkillSound", &PrincessSkill::PlaySkillSound},
      {"EndSkillAnimation", &PrincessSkill::EndSkillAnimation},
      {"EndSkillEffect", &PrincessSkill::EndSkillEffect},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
