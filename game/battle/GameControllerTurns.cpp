// The turn flow: the start sign begins the fight, two ten-second turns alternate,
// and a dispatcher starts the enemy's next move whenever nothing is under way.

#include <algorithm>

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/state/Singleton.h"

namespace game {

namespace {

constexpr int kFirstBattleStage = 11;

}  // namespace

void GameController::CallbackAction() {
  // The start sign ends once per fight; a second end must not start a second clock.
  if (!bReady || RunningRoutines("StartGame") > 0) return;
  StartRoutine("StartGame", StartGame());
}

engine::Routine GameController::StartGame() {
  Play(&SoundsController::PlayAction);
  co_await engine::WaitSeconds{1};
  Hide(GO_Action);
  bReady = false;
  StartRoutine("Idle", Idle());
  StartRoutine("StartTurn", StartTurn());
  // The very first fight of the game opens the tutorial by itself, once. Settings
  // opened in this very frame stay alone: the tutorial waits until they have closed,
  // or its close would let the fight run under them.
  if (iStage == kFirstBattleStage && S_Singleton && S_Singleton->GetFirstGame()) {
    while (S_Singleton->GetShowOptionPopup()) co_await engine::NextFrame{};
    S_Singleton->SetFirstGame(false);
    OnClickTutorial();
  }
}

engine::Routine GameController::StartTurn() {
  for (;;) {
    if (bGameStatus) co_return;
    if (bAttack) {
      if (!bGroggy) fPrincessTurn_ = std::max(0.0f, fPrincessTurn_ - fSpeed * DeltaTime());
      SetValue(Sli_PrincessTurn, fPrincessTurn_);
      if (fPrincessTurn_ <= 0) TurnToEnemy();
    } else {
      if (!bGroggy) fEnemyTurn_ = std::max(0.0f, fEnemyTurn_ - fSpeed * DeltaTime());
      SetValue(Sli_EnemyTurn, fEnemyTurn_);
      if (fEnemyTurn_ <= 0) TurnToPrincess();
    }
    co_await engine::EndOfFrame{};
  }
}

void GameController::TurnToEnemy() {
  Play(&SoundsController::PlayTurn);
  bAttack = false;
  Hide(GO_PrincessTurnIcon);
  Hide(GO_PrincessTurn);
  Show(GO_EnemyTurnIcon);
  Show(GO_EnemyTurn);
  fEnemyTurn_ = 1;
  SetValue(Sli_EnemyTurn, 1);
  // The enemy's guard or open stance ends with the turn; any other exchange
  // finishes by its own rules.
  if (iAttackState == 13 || iAttackState == 14 || iAttackState == 15) {
    StopRoutine("EnemyShield");
    SetPose(Enemy::kIdle);
    iAttackState = 0;
  }
}

void GameController::TurnToPrincess() {
  Play(&SoundsController::PlayTurn);
  bAttack = true;
  Show(GO_PrincessTurnIcon);
  Show(GO_PrincessTurn);
  Hide(GO_EnemyTurnIcon);
  Hide(GO_EnemyTurn);
  fPrincessTurn_ = 1;
  SetValue(Sli_PrincessTurn, 1);
}

engine::Routine GameController::Idle() {
  for (;;) {
    if (bGroggy || bGameStatus) co_return;
    if (bAttack && iAttackState == 0) {
      iCounterAttack = 0;
      HideCounterCombo();
      StopRoutine("EnemyShield");
      StartRoutine("EnemyShield", EnemyShield());
    }
    if (!bAttack && iAttackState == 0) {
      iAttackState = 9;
      iComboAttack = 0;
      HideAttackCombo();
      StopRoutine("EnemyAttack");
      StartRoutine("EnemyAttack", EnemyAttack());
    }
    co_await engine::EndOfFrame{};
  }
}

}  // namespace game
