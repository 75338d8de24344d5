// The enemy's side of a battle: its guards and openings on the princess's turn, its
// strikes on its own turn, the princess's guard with the counter window, and the
// strikes that land.

#include <algorithm>

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/battle/BattleTables.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/state/Singleton.h"

namespace game {

using engine::Vec3;
using namespace battle;

namespace {

// A blocked punch makes the enemy hold its block this long, for the rest of the scene.
constexpr float kBlockedPunchPause = 0.5f;

}  // namespace

// ---------------------------------------------------------------- the princess's turn

engine::Routine GameController::EnemyShield() {
  // The chance of an opening shrinks with the battle and the mode.
  const int roll = engine().random().Range(1, 101);
  if (roll < 30 - iDifficulty - 5 * iMode) {
    SetPose(Enemy::kIdle);
    iAttackState = 15;
    co_await engine::WaitSeconds{fDelayEnemyIdleTime};
  } else {
    const bool right = engine().random().Range(0, 2) == 0;
    SetPose(right ? Enemy::kShieldR : Enemy::kShieldL);
    iAttackState = right ? 13 : 14;
    co_await engine::WaitSeconds{fDelayEnemyShieldTime};
  }
  if (bGroggy || bGameStatus) co_return;
  if (iAttackState == 13 || iAttackState == 14) {
    SetPose(Enemy::kIdle);
    co_await engine::WaitSeconds{0.1f};
    if (bGroggy || bGameStatus) co_return;
  }
  iAttackState = 0;
}

engine::Routine GameController::ClickEnemyShield() {
  StopRoutine("EnemyShield");
  Play(&SoundsController::PlayShield);
  iComboAttack = 0;
  HideAttackCombo();
  iEGroggy = std::max(0, iEGroggy - 20);
  SetValue(Sli_EGroggy, static_cast<float>(iEGroggy));
  iAttackState = 9;
  engine::GameObject* fist = bRightPunch ? GO_PunchR : GO_PunchL;
  SetSprite(fist, bRightPunch ? kRightFist[0] : kLeftFist[0]);
  Show(fist);
  PlaceAt(fist, PunchPosition(bRightPunch ? kRightOnGuard : kLeftOnGuard));
  SetPose(Enemy::kShield);
  V_EffectPosition = V_HandPosition + (bRightPunch ? Vec3{-180, 35, 0} : Vec3{160, 30, 0});
  PlayParticles(PS_Shield, &V_EffectPosition);
  if (bAttack) fDelayEnemyShield = kBlockedPunchPause;
  co_await engine::WaitSeconds{fDelayEnemyShield};
  Hide(fist);
  SetPose(Enemy::kIdle);
  iAttackState = 0;
}

// ---------------------------------------------------------------- the enemy's turn

engine::Routine GameController::EnemyAttack() {
  const bool right = engine().random().Range(0, 2) == 0;
  iAttackState = right ? 1 : 2;
  SetPose(right ? Enemy::kReadyR : Enemy::kReadyL);
  // A counter to a blocked uppercut lengthens the exchange.
  if (bCounterAttack) CountCounterBlow();
  co_await engine::WaitSeconds{fDelayEnemyReadyTime};
  if (iAttackState == 1 || iAttackState == 2) StartRoutine("EnemyDamage", EnemyDamage());
}

void GameController::ClickRightShield() { RaiseGuard(1, 4); }

void GameController::ClickLeftShield() { RaiseGuard(2, 5); }

void GameController::RaiseGuard(int blocksState, int guardState) {
  if (bReady || bGameStatus) return;
  if (iAttackState == blocksState) {
    iAttackState = guardState;
    StartRoutine("Shield", Shield());
  } else if (iAttackState == 1 || iAttackState == 2) {
    // The wrong side: the strike lands at once.
    StartRoutine("EnemyDamage", EnemyDamage());
  }
}

engine::Routine GameController::Shield() {
  PlayEffect(VoiceOf(iDifficulty).guarded);
  float offset = 0;
  if (iAttackState == 4) {
    Show(GO_ShieldR);
    PlaceAt(GO_ShieldR, PunchPosition(kRightGuard));
    SetPose(Enemy::kAttackR);
    offset = 20;
  } else if (iAttackState == 5) {
    Show(GO_ShieldL);
    PlaceAt(GO_ShieldL, PunchPosition(kLeftGuard));
    SetPose(Enemy::kAttackL);
    offset = -20;
  }
  V_EffectPosition = V_HandPosition + Vec3{offset, 15, 0};
  PlayParticles(PS_Shield, &V_EffectPosition);
  co_await engine::WaitSeconds{fDelayShield};

  // The counter window: Up now throws the uppercut, which ends this routine.
  Show(GO_CounterAttack);
  iAttackState = 10;
  co_await engine::WaitSeconds{fDelayAttackTime - 0.01f * static_cast<float>(iDifficulty)};

  Hide(GO_CounterAttack);
  iAttackState = 9;
  co_await engine::WaitSeconds{fDelayTime * 0.4f};
  HideShownGuard(false);
  iCounterAttack = 0;
  HideCounterCombo();
  SetPose(Enemy::kIdle);
  iAttackState = 0;
}

engine::Routine GameController::EnemyDamage() {
  if (iAttackState == 1 || iAttackState == 2) {
    SetPose(iAttackState == 1 ? Enemy::kAttackR : Enemy::kAttackL);
    iAttackState = 7;
    PlayEffect(VoiceOf(iDifficulty).strike);
    StartRoutine("Shaking", Shaking());
    if (S_Singleton && S_Singleton->GetVibration()) engine().Vibrate();
  }
  if (bCounterAttack) {
    bCounterAttack = false;
    StartRoutine("Damage", Damage(3));
  } else {
    StartRoutine("Damage", Damage(2));
  }
  co_await engine::WaitSeconds{fDelayTime};
  if (iHP > 0) {
    SetPose(Enemy::kIdle);
    iAttackState = 0;
  }
}

engine::Routine GameController::Shaking() {
  engine::GameObject* enemy = E_Enemy ? &E_Enemy->gameObject() : nullptr;
  for (int i = 0; i < 10; ++i) {
    V_EnemyPosition.x = static_cast<float>(engine().random().Range(-100, 100));
    PlaceAt(enemy, V_EnemyPosition);
    co_await engine::WaitSeconds{0.01f};
  }
  V_EnemyPosition.x = 0;
  PlaceAt(enemy, V_EnemyPosition);
}

}  // namespace game
