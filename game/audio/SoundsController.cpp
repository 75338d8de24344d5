/*
 * Plays the scene's sound effects from audio sources found on its own object. A source is tied to
 * its effect by position alone: the nth source attached answers to the nth Effect value and the
 * nth table row, so the three orders must agree. Calls by number go straight to the slot, while
 * names from animation events are first turned into a number through the table.
 */
#include "game/audio/SoundsController.h"

#include <vector>

#include "engine/GameObject.h"

namespace game {

const std::array<SoundsController::Entry, SoundsController::kCount>& SoundsController::Table() {
  // A row left out would leave an empty entry at the end, and the substr(3) in EffectNamed throws
  // on an empty name.
  static constexpr std::array<Entry, kCount> kTable = {{
      {"AS_Click", "Sound/Click"},           {"AS_Play", "Sound/Play"},
      {"AS_Back", "Sound/Back"},             {"AS_Action", "Sound/Action"},
      {"AS_Punch1", "Sound/Punch1"},         {"AS_Punch2", "Sound/Punch2"},
      {"AS_Shield", "Sound/Shield"},         {"AS_Swing", "Sound/Swing"},
      {"AS_GroggyReady", "Sound/GroggyReady"}, {"AS_GroggyFinish", "Sound/GroggyFinish"},
      {"AS_Evade", "Sound/Evade"},           {"AS_CloseDoor", "Sound/CloseDoor"},
      {"AS_Knife", "Sound/Knife"},           {"AS_Turn", "Sound/Turn"},
      {"AS_FireHand", "Sound/FireHand"},     {"AS_WaterHand", "Sound/WaterHand"},
      {"AS_Skill", "Sound/Skill"},           {"AS_Shuriken", "Sound/Shuriken"},
      {"AS_ShieldSteel", "Sound/ShieldSteel"}, {"AS_Slap", "Sound/Slap"},
      {"AS_Whip", "Sound/Whip"},             {"AS_Bomb", "Sound/Bomb"},
      {"AS_Sword", "Sound/Sword"},           {"AS_WindowBroken", "Sound/WindowBroken"},
      {"AS_Arrows", "Sound/Arrows"},         {"AS_OpenDoor", "Sound/OpenDoor"},
      {"AS_Knock", "Sound/Knock"},           {"AS_MissPunch", "Sound/MissPunch"},
      {"AS_Whistle", "Sound/Whistle"},       {"AS_Rope", "Sound/Rope"},
  }};
  return kTable;
}

void SoundsController::Awake() { TakeSources(); }
// Collecting again picks up sources attached since Awake.
void SoundsController::Start() { TakeSources(); }

void SoundsController::TakeSources() {
  // The sources of the bank's own object, in the order they were attached.
  size_t next = 0;
  // Clearing first leaves null, and so silent, any slot the object has too few sources to fill.
  sources_.fill(nullptr);
  for (auto& component : gameObject().components())
    if (auto* source = dynamic_cast<engine::AudioSource*>(component.get()); source && next < sources_.size())
      sources_[next++] = source;
}

void SoundsController::OnDestroy() { sources_.fill(nullptr); }

void SoundsController::PlaySource(Effect effect) {
  // kCount itself is refused too, being one past the last slot.
  if (effect < 0 || effect >= kCount) return;
  if (engine::AudioSource* source = sources_[static_cast<size_t>(effect)]) source->Play();
}

std::optional<SoundsController::Effect> SoundsController::EffectNamed(std::string_view operation) {
  // "PlayMiss" is the one operation whose name differs from its source's.
  if (operation == "PlayMiss") return MissPunch;
  if (!operation.starts_with("Play")) return std::nullopt;
  // "PlayPunch1" leaves "Punch1", which matches "AS_Punch1" without its three-character prefix in
  // row 4, hence Punch1.
  const std::string_view effect = operation.substr(4);
  for (size_t i = 0; i < Table().size(); ++i)
    if (Table()[i].source.substr(3) == effect) return static_cast<Effect>(i);
  return std::nullopt;
}

bool SoundsController::Invoke(std::string_view method, std::optional<int>) {
  // Animation events name the play operations ("PlayPunch1").
  const std::optional<Effect> effect = EffectNamed(method);
  if (effect && !callsHeld()) PlaySource(*effect);
  // A known name counts as handled even when held calls kept it silent.
  return effect.has_value();
}

}  // namespace game
