#include "game/battle/VisibleCue.h"

#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"

namespace game {

namespace {

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

Cue VisibleCue(const GameController& battle) {
  if (Shown(battle.GO_GameStatus)) return Cue::Result;
  if (Shown(battle.GO_Action)) return Cue::StartSign;
  if (Shown(battle.GO_CounterAttack)) return Cue::CounterPrompt;
  if (!battle.E_Enemy) return Cue::Nothing;
  const int pose = battle.E_Enemy->pose();
  // The turn icons say whose turn it is; the same idle pose asks for a punch on the
  // princess's turn and for nothing on the enemy's.
  if (Shown(battle.GO_PrincessTurnIcon)) {
    if (pose == Enemy::kShieldR) return Cue::EnemyGuardsRight;
    if (pose == Enemy::kShieldL) return Cue::EnemyGuardsLeft;
    if (pose == Enemy::kIdle) return Cue::EnemyOpen;
  }
  if (pose == Enemy::kReadyR) return Cue::StrikeFromRight;
  if (pose == Enemy::kReadyL) return Cue::StrikeFromLeft;
  return Cue::Nothing;
}

std::string_view CueName(Cue cue) {
  switch (cue) {
    case Cue::StartSign: return "start sign";
    case Cue::Nothing: return "nothing";
    case Cue::EnemyGuardsRight: return "enemy guards right";
    case Cue::EnemyGuardsLeft: return "enemy guards left";
    case Cue::EnemyOpen: return "enemy open";
    case Cue::StrikeFromRight: return "strike from the right";
    case Cue::StrikeFromLeft: return "strike from the left";
    case Cue::CounterPrompt: return "counter prompt";
    case Cue::Result: return "result";
  }
  return "?";
}

}  // namespace game
