// Every blow of a battle: its damage, the hit points and bars it lowers, the groggy
// gauges it fills, and the result it starts when a side is down.

#include <algorithm>

#include "engine/Engine.h"
#include "game/battle/BattleTables.h"
#include "game/battle/GameController.h"

namespace game {

using namespace battle;

namespace {

enum BlowKind { kPunch = 0, kUppercutBlow = 1, kStrike = 2, kCounterStrike = 3 };

constexpr int kComboCap = 10;
constexpr int kPrincessGaugePerHit = 25;
constexpr int kEnemyGaugePerHit = 10;
constexpr int kGaugeFull = 100;

// The shown value moves toward its target by a share of the distance each frame,
// dropping the fraction, so it falls at least one point a frame and never passes it.
int StepToward(int shown, int target, float t) {
  return static_cast<int>(engine::Lerp(static_cast<float>(shown), static_cast<float>(target), engine::Clamp01(t)));
}

}  // namespace

engine::Routine GameController::Damage(int iParam) {
  const int c = std::min(iComboAttack, kComboCap);
  const int k = std::min(iCounterAttack, kComboCap);
  int damage = 0;
  switch (iParam) {
    case kPunch: damage = 5 + iEHPMAX * c / 300; break;
    case kUppercutBlow: damage = 5 + iEHPMAX * k / 100; break;
    case kStrike: damage = 30 + 2 * iDifficulty; break;
    case kCounterStrike: damage = 30 + 6 * k; break;
    default: break;
  }
  const bool princessHit = iParam == kStrike || iParam == kCounterStrike;
  if (princessHit) {
    // Later enemies hit harder; Easy softens every strike.
    if (iLevel >= 1) damage = static_cast<int>(static_cast<float>(damage) * 1.2f);
    if (iMode == 0) damage = static_cast<int>(static_cast<float>(damage) * 0.8f);
  }
  if (iParam == kUppercutBlow || iParam == kCounterStrike) {
    iCounterAttack = 0;
    HideCounterCombo();
  }

  if (princessHit) {
    if (!bGroggy) Groggy(1, damage);
    Show(GO_Damaged);
    int shown = iHP;
    iHP = std::max(0, iHP - damage);
    for (;;) {
      co_await engine::EndOfFrame{};
      if (shown > iHP) {
        shown = StepToward(shown, iHP, DeltaTime() * 10);
        SetValue(Sli_HP, static_cast<float>(shown));
        continue;
      }
      SetValue(Sli_HP, static_cast<float>(iHP));
      if (!bGroggy && iHP == 0) StartGameStatus(0);
      co_return;
    }
  }

  if (iParam == kPunch || iParam == kUppercutBlow) {
    if (!bGroggy) Groggy(0, damage);
    int shown = iEHP;
    iEHP = std::max(0, iEHP - damage);
    for (;;) {
      co_await engine::EndOfFrame{};
      if (shown > iEHP) {
        shown = StepToward(shown, iEHP, DeltaTime() * 10);
        // The top bar still holding points shows them; an emptied bar goes and the
        // one below takes over in the same frame.
        const float onBar = static_cast<float>(shown - kBarPoints * iEHPIndex);
        SetValue(Sli_EHP[static_cast<size_t>(iEHPIndex)], onBar);
        if (onBar <= 0 && iEHPIndex > 0) {
          Hide(GO_EHPBar[static_cast<size_t>(iEHPIndex)]);
          --iEHPIndex;
          SetValue(Sli_EHP[static_cast<size_t>(iEHPIndex)], static_cast<float>(shown - kBarPoints * iEHPIndex));
        }
        continue;
      }
      if (!bGroggy && iEHP == 0) {
        SetValue(Sli_EHP[0], 0);
        StartGameStatus(1);
      }
      co_return;
    }
  }
}

void GameController::Groggy(int iParam, int /*iDamage*/) {
  // Every hit fills a gauge by the same amount, whatever its damage.
  if (iParam == 1) iGroggy += kPrincessGaugePerHit;
  else iEGroggy += kEnemyGaugePerHit;
  iGroggy = std::min(iGroggy, kGaugeFull);
  iEGroggy = std::min(iEGroggy, kGaugeFull);
  SetValue(Sli_Groggy, static_cast<float>(iGroggy));
  SetValue(Sli_EGroggy, static_cast<float>(iEGroggy));
  // The princess's gauge is looked at first.
  if (iGroggy == kGaugeFull) {
    iGroggyFlag = 0;
    StartRoutine("GroggyReady", GroggyReady());
  } else if (iEGroggy == kGaugeFull) {
    iGroggyFlag = 1;
    StartRoutine("GroggyReady", GroggyReady());
  }
}

engine::Routine GameController::GroggyDamage() {
  const int damage = 2 * iLevel + 2;
  int shown = iHP;
  iHP = std::max(0, iHP - damage);
  for (;;) {
    co_await engine::EndOfFrame{};
    if (shown <= iHP) break;
    shown = StepToward(shown, iHP, DeltaTime() * 5);
    SetValue(Sli_HP, static_cast<float>(shown));
  }
  SetValue(Sli_HP, static_cast<float>(iHP));
}

void GameController::CallbackDisableDamaged() { Hide(GO_Damaged); }

}  // namespace game
