/*
 * Handles the knife-evade animation's events, which arrive by name in Invoke and are matched to a
 * method through its table.
 */
#include "game/story/KnifeEvadeSound.h"

#include "game/audio/SoundsController.h"

namespace game::story {

void KnifeEvadeSound::PlaySoundEvade() {
  if (SC_Sounds) SC_Sounds->PlayEvade();
}

void KnifeEvadeSound::SetFalseKnife() {
  if (GO_Knife) GO_Knife->SetActive(false);
}

void KnifeEvadeSound::OnDestroy() {
  // Both pointers are dropped so that an event arriving after this finds null and does nothing.
  SC_Sounds = nullptr;
  GO_Knife = nullptr;
}

bool KnifeEvadeSound::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<KnifeEvadeSound> kMethods{{
      {"PlaySoundEvade", &KnifeEvadeSound::PlaySoundEvade},
      {"SetFalseKnife", &KnifeEvadeSound::SetFalseKnife},
  }};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game::story
