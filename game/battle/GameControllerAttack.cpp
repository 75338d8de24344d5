// The princess's side of a battle: the three buttons, punches and counter
// uppercuts with their rolls, the two combo displays and the early-uppercut miss.

#include <algorithm>

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/battle/BattleTables.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"

namespace game {

using engine::Vec3;
using namespace battle;

namespace {

// Fist strength by the combo before the punch: 0-1 first, 2-3 second, 4+ third.
size_t PunchStrength(int combo) { return combo < 2 ? 0 : combo < 4 ? 1 : 2; }
// Uppercut strength by the counter chain counting this uppercut: 0-2, 3-5, 6+.
size_t UppercutStrength(int chain) { return chain < 3 ? 0 : chain < 6 ? 1 : 2; }

}  // namespace

// In the order a fight probably first shows them: the side punches as the combo
// grows, then the counter uppercuts of the enemy's turn.
void GameController::LoadFists() {
  engine::Resources& resources = engine().resources();
  for (size_t strength = 0; strength < kRightFist.size(); ++strength) {
    resources.LoadSprite(kRightFist[strength]);
    resources.LoadSprite(kLeftFist[strength]);
  }
  for (const char* fist : kUpperFist) resources.LoadSprite(fist);
}

// ---------------------------------------------------------------- buttons

void GameController::OnClickRightButton() { SideButton(true); }

void GameController::OnClickLeftButton() { SideButton(false); }

// A side button guards while the enemy strikes and punches on the princess's turn;
// a punch into the side the enemy guards is blocked.
void GameController::SideButton(bool right) {
  if ((iAttackState == 1 || iAttackState == 2) && !bGroggy) {
    if (right) ClickRightShield();
    else ClickLeftShield();
    return;
  }
  if (iAttackState == 11 || !bAttack || bGroggy || bGameStatus) return;
  bRightPunch = right;
  if (iAttackState == (right ? 13 : 14)) StartRoutine("ClickEnemyShield", ClickEnemyShield());
  else ClickAttack();
}

void GameController::OnClickUpButton() {
  if (bGroggy) return;
  if (iAttackState == 4 || iAttackState == 5) {
    // Too early: the guard is up but the counter window has not opened.
    iCounterAttack = 0;
    HideCounterCombo();
    StartRoutine("MissPunch", MissPunch());
  } else if (iAttackState == 10) {
    iAttackState = 11;
    ClickAttack();
  }
}

void GameController::ClickAttack() {
  if (bReady || bGameStatus || bGroggy) return;
  if (iAttackState == 0 || iAttackState == 13 || iAttackState == 14 || iAttackState == 15) {
    iAttackState = 3;
    if (bAttack) StopRoutine("EnemyShield");
    StartRoutine("Attack", Attack());
  } else if (iAttackState == 11) {
    StopRoutine("Shield");
    StopRoutine("EnemyAttack");
    Hide(GO_CounterAttack);
    Hide(GO_ShieldR);
    Hide(GO_ShieldL);
    CountCounterBlow();
    StartRoutine("Attack", Attack());
  }
}

// ---------------------------------------------------------------- the blow

engine::Routine GameController::Attack() {
  int iAttackRate = engine().random().Range(1, 101);
  const int iEnemyDamageRate = IsBattle(iDifficulty) ? kHitThreshold[static_cast<size_t>(iDifficulty)] : 0;
  // On her own turn every blow that gets this far lands.
  if (bAttack) iAttackRate = 0;

  if (iAttackRate > iEnemyDamageRate) {
    // Blocked: only a counter uppercut on the enemy's turn can be.
    PlayEffect(SoundsController::Shield);
    SetPose(Enemy::kShield);
    iComboAttack = 0;
    SetSprite(GO_PunchR, kRightFist[0]);
    SetSprite(GO_PunchL, kLeftFist[0]);
    HideAttackCombo();
    HideShownGuard(true);
    if (iAttackState == 11) {
      Show(GO_PunchU);
      SetSprite(GO_PunchU, kUpperFist[0]);
      PlaceAt(GO_PunchU, PunchPosition(kUppercutBlocked));
      V_EffectPosition = V_HandPosition + Vec3{-15, 270, 0};
      PlayParticles(PS_Shield, &V_EffectPosition);
      co_await engine::WaitSeconds{fDelayEnemyShield};
      Hide(GO_PunchU);
    }
    // The enemy's reply: a counter of its own, or the exchange ends.
    iAttackRate = engine().random().Range(1, 101);
    if (iAttackRate > iEnemyDamageRate) {
      bCounterAttack = true;
      iAttackState = 9;
      StartRoutine("EnemyAttack", EnemyAttack());
    } else {
      iCounterAttack = 0;
      HideCounterCombo();
      SetPose(Enemy::kIdle);
      iAttackState = 0;
    }
    co_return;
  }

  if (iAttackState == 3) {
    // A left or right punch lands.
    iAttackState = 6;
    if (iComboAttack < 4) PlayEffect(SoundsController::Punch1);
    else PlayEffect(bRightPunch ? SoundsController::FireHand : SoundsController::WaterHand);
    engine::GameObject* fist = bRightPunch ? GO_PunchR : GO_PunchL;
    engine::GameObject* effect = bRightPunch ? GO_PunchREffect : GO_PunchLEffect;
    engine::Animator* animator = bRightPunch ? A_PunchREffect : A_PunchLEffect;
    SetPose(bRightPunch ? Enemy::kDamageR : Enemy::kDamageL);
    Show(fist);
    const size_t strength = PunchStrength(iComboAttack);
    SetSprite(fist, (bRightPunch ? kRightFist : kLeftFist)[strength]);
    if (strength == 2) StartRoutine("Shaking", Shaking());
    PlaceAt(fist, PunchPosition(bRightPunch ? kRightPunch : kLeftPunch));
    V_EffectPosition = V_HandPosition + Vec3{bRightPunch ? -190.0f : 190.0f, 55, 0};
    co_await engine::WaitSeconds{0.01f};
    Show(effect);
    PlaceAt(effect, V_EffectPosition);
    for (const float fAniTime = EffectLength(animator); EffectRunning(animator, fAniTime);)
      co_await engine::EndOfFrame{};
    Hide(effect);
    co_await engine::WaitSeconds{fDelayTime * 0.2f};
    Hide(fist);
    ++iComboAttack;
    StartRoutine("ComboEffect", ComboEffect(0));
    StartRoutine("Damage", Damage(0));
  } else {
    // A counter uppercut lands.
    HideShownGuard(true);
    PlayEffect(iCounterAttack < 6 ? SoundsController::Punch1 : SoundsController::WaterHand);
    SetPose(Enemy::kDamageU);
    Show(GO_PunchU);
    SetSprite(GO_PunchU, kUpperFist[UppercutStrength(iCounterAttack)]);
    PlaceAt(GO_PunchU, PunchPosition(kUppercut));
    PlayParticles(PS_Uppercut, nullptr);
    co_await engine::WaitSeconds{0.01f};
    Show(GO_PunchUEffect);
    for (const float fAniTime = EffectLength(A_PunchUEffect); EffectRunning(A_PunchUEffect, fAniTime);)
      co_await engine::EndOfFrame{};
    Hide(GO_PunchUEffect);
    StartRoutine("Damage", Damage(1));
    // A landed counter clears the princess's head a little.
    iGroggy = std::max(0, iGroggy - iDifficulty - 10);
    SetValue(Sli_Groggy, static_cast<float>(iGroggy));
    co_await engine::WaitSeconds{fDelayTime * 0.5f};
    Hide(GO_PunchU);
  }
  // At 0 hit points the end of the fight belongs to the damage routine.
  if (iEHP > 0) {
    SetPose(iEGroggy == 100 ? Enemy::kGroggy : Enemy::kIdle);
    iAttackState = 0;
  }
}

// The effect's own animation sets the pace of a blow: the routine records the
// length of the animator's state in seconds and waits, frame by frame, while the
// normalised time of that state is below it.
float GameController::EffectLength(const engine::Animator* animator) {
  return animator ? animator->currentStateLength() : 0;
}

bool GameController::EffectRunning(const engine::Animator* animator, float fAniTime) {
  return animator && animator->normalizedTime() < fAniTime;
}

// ---------------------------------------------------------------- combos

// The counter chain stops growing at its cap, and its display with it.
void GameController::CountCounterBlow() {
  if (++iCounterAttack > iComboMAX) iCounterAttack = iComboMAX;
  else StartRoutine("ComboEffect", ComboEffect(1));
}

engine::Routine GameController::ComboEffect(int iParam) {
  V_ComboScale.x = 2;
  V_ComboScale.y = 2;
  const bool attack = iParam == 0;
  int& counter = attack ? iComboAttack : iCounterAttack;
  engine::GameObject* tens = attack ? GO_ComboA10 : GO_ComboC10;
  engine::GameObject* units = attack ? GO_ComboA1 : GO_ComboC1;
  const size_t digits = attack ? kAttackDigits : kCounterDigits;
  const int n = counter;
  const int i10 = n / 10;
  const int i1 = n % 10;
  if (n == 1) Show(units);
  else if (n == 10) Show(tens);
  if (i10 >= 1 && i10 <= 9) SetSprite(tens, Sheet(digits + static_cast<size_t>(i10)));
  SetSprite(units, Sheet(digits + static_cast<size_t>(i1)));
  if (n > 9 && tens) tens->scale = V_ComboScale;
  if (units) units->scale = V_ComboScale;
  // The digits pop to double size and shrink back over a few frames.
  while (units && units->scale.x > 1) {
    V_ComboScale.x -= 0.2f;
    V_ComboScale.y -= 0.2f;
    units->scale = V_ComboScale;
    if (counter > 9 && tens) tens->scale = V_ComboScale;
    co_await engine::EndOfFrame{};
  }
  V_ComboScale.x = 1;
  V_ComboScale.y = 1;
  if (units) units->scale = V_ComboScale;
  if (tens) tens->scale = V_ComboScale;
}

Vec3 GameController::PunchPosition(int iParam) {
  if (!IsBattle(iDifficulty) || iParam < 0 || iParam >= kHandKinds) return V_HandPosition;
  const engine::Vec2 at = kHandPositions[static_cast<size_t>(iParam)][static_cast<size_t>(iDifficulty - 1)];
  V_HandPosition.x = at.x;
  V_HandPosition.y = at.y;
  return V_HandPosition;
}

// ---------------------------------------------------------------- the miss

engine::Routine GameController::MissPunch() {
  Play(&SoundsController::PlayMiss);
  Show(GO_Miss);
  SetUpButton(false);
  co_await engine::WaitSeconds{0.5f};
  SetUpButton(true);
}

void GameController::CallbackMiss() {
  if (!bReady) Hide(GO_Miss);
}

}  // namespace game
