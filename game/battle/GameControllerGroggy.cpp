// The groggy sequences: a full gauge is announced, then either the princess
// finishes with her skill (six blows, a cut-in, the finishing blow) or the enemy
// answers a stunned princess with its special attack (a cut-in with sweeping
// lights, then twenty quick blows). The turn clocks stand still meanwhile.

#include <algorithm>

#include "engine/Engine.h"
#include "game/audio/SoundsController.h"
#include "game/battle/BattleTables.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"

namespace game {

using engine::GameObject;
using engine::Vec3;
using namespace battle;

namespace {

constexpr int kSkillBlows = 6;
constexpr int kSpecialBlows = 20;
constexpr int kAnnouncementBlinks = 8;
constexpr float kBandStart = 800;
constexpr float kBandStep = 50;
constexpr float kLightWrap = 800;
constexpr float kOffScreenX = 1000;

}  // namespace

void GameController::LoadGroggyBand() {
  band_ = IsBattle(iDifficulty)
              ? engine().resources().LoadSprite(std::string(kEnemyVoices[static_cast<size_t>(iDifficulty)].band))
              : nullptr;
}

// ---------------------------------------------------------------- announcement

engine::Routine GameController::GroggyReady() {
  bGroggy = true;
  Play(&SoundsController::PlayGroggyReady);
  GameObject* sign = iGroggyFlag == 0 ? GO_GroggyReady : GO_GroggyEReady;
  bool show = true;
  for (int i = 0; i < kAnnouncementBlinks; ++i) {
    if (bGameStatus) {
      Hide(GO_GroggyReady);
      Hide(GO_GroggyEReady);
      co_return;
    }
    if (sign) sign->SetActive(show);
    show = !show;
    co_await engine::WaitSeconds{0.2f};
  }
  StartRoutine("GroggyStart", GroggyStart());
}

engine::Routine GameController::GroggyStart() {
  iComboAttack = 0;
  iCounterAttack = 0;
  HideAttackCombo();
  HideCounterCombo();
  iAttackState = 12;
  co_await engine::WaitSeconds{0.3f};
  if (iGroggyFlag == 1) StartRoutine("PrincessSkill", PrincessSkillRoutine());
  else StartRoutine("ShowEnemyFace", ShowEnemyFace());
  StartRoutine("InitGroggy", InitGroggy());
}

engine::Routine GameController::InitGroggy() {
  // The full gauge drains beside the sequence, at least a point a frame.
  const bool princess = iGroggy == 100;
  int& gauge = princess ? iGroggy : iEGroggy;
  engine::Slider* bar = princess ? Sli_Groggy : Sli_EGroggy;
  while (gauge > 0) {
    gauge = static_cast<int>(engine::Lerp(static_cast<float>(gauge), 0, engine::Clamp01(DeltaTime() * 0.5f)));
    SetValue(bar, static_cast<float>(gauge));
    co_await engine::EndOfFrame{};
  }
  gauge = 0;
  SetValue(bar, 0);
}

// ---------------------------------------------------------------- the princess's skill

engine::Routine GameController::PrincessSkillRoutine() {
  // Every skill blow hits as the fifth punch of a combo.
  iComboAttack = 5;
  for (int iAttackCount = 0; iAttackCount < kSkillBlows; ++iAttackCount) {
    const bool right = iAttackCount % 2 == 0;
    GameObject* fist = right ? GO_PunchR : GO_PunchL;
    GameObject* effect = right ? GO_PunchREffect : GO_PunchLEffect;
    engine::Animator* animator = right ? A_PunchREffect : A_PunchLEffect;
    Play(right ? &SoundsController::PlayFireHand : &SoundsController::PlayWaterHand);
    SetPose(right ? Enemy::kDamageR : Enemy::kDamageL);
    Show(fist);
    SetSprite(fist, right ? kRightFist[2] : kLeftFist[2]);
    PlaceAt(fist, PunchPosition(right ? kRightPunch : kLeftPunch));
    V_EffectPosition = V_HandPosition + Vec3{right ? -190.0f : 190.0f, 55, 0};
    StartRoutine("Damage", Damage(0));
    Show(effect);
    PlaceAt(effect, V_EffectPosition);
    for (const float fAniTime = EffectLength(animator); EffectRunning(animator, fAniTime);)
      co_await engine::EndOfFrame{};
    Hide(effect);
    Hide(fist);
    SetPose(Enemy::kGroggy);
    co_await engine::WaitSeconds{0.1f};
  }
  co_await engine::WaitSeconds{0.1f};
  // The cut-in: showing the princess's face again starts its animation from the
  // beginning; its events carry the skill on.
  Show(GO_SkillBackground);
  Show(GO_AniFace);
  Hide(GO_FacePrincess);
  Hide(GO_FaceEnemy);
  Show(GO_FacePrincess);
}

void GameController::CallbackHidePrincessFace() {
  Hide(GO_SkillBackground);
  Hide(GO_AniFace);
  Show(GO_SkillFinish);
  Play(&SoundsController::PlayGroggyFinish);
  Show(GO_SkillEffect);
  SetPose(Enemy::kDamageU);
  // The finishing blow hits as the tenth punch of a combo.
  iComboAttack = 10;
  StartRoutine("Damage", Damage(0));
  StartRoutine("HidePrincessSkill", HidePrincessSkill());
}

engine::Routine GameController::HidePrincessSkill() {
  co_await engine::WaitSeconds{0.8f};
  Hide(GO_SkillFinish);
}

void GameController::CallbackPostPrincessSkill() { StartRoutine("PostFinishSkill", PostFinishSkill()); }

engine::Routine GameController::PostFinishSkill() {
  co_await engine::WaitSeconds{0.2f};
  Hide(GO_SkillEffect);
  bGroggy = false;
  iComboAttack = 0;
  if (iEHP <= 0) {
    StartGameStatus(1);
    co_return;
  }
  iAttackState = 0;
  SetPose(Enemy::kIdle);
  if (iEGroggy == 100) {
    iGroggyFlag = 1;
    StartRoutine("GroggyReady", GroggyReady());
  } else {
    StartRoutine("Idle", Idle());
  }
}

// ---------------------------------------------------------------- the enemy's special

engine::Routine GameController::ShowEnemyFace() {
  co_await engine::WaitSeconds{0.1f};
  Show(GO_SkillBackground);
  Show(GO_AniFace);
  Hide(GO_FacePrincess);
  Hide(GO_FaceEnemy);
  if (band_) SetSprite(GO_AniFace, band_);
  V_EnemyFacePosition.x = 220;
  Show(GO_FaceEnemy);
  PlaceAt(GO_FaceEnemy, V_EnemyFacePosition);
  Hide(GO_AniFaceLight1);
  Hide(GO_AniFaceLight2);
  PlaceAt(GO_AniFace, {kBandStart, 160, 0});
  // The band slides in from the right, then the face glides over it.
  while (GO_AniFace && GO_AniFace->position.x > 0) {
    GO_AniFace->position.x -= kBandStep;
    co_await engine::EndOfFrame{};
  }
  if (GO_AniFace) GO_AniFace->position.x = 0;
  StartRoutine("AniLight", AniLight());
  V_EnemyFacePosition.x -= 200;
  if (GO_FaceEnemy)
    engine()
        .tweens()
        .Move(*GO_FaceEnemy, V_EnemyFacePosition, 1.0f)
        .SetEase(engine::Ease::OutQuad)
        .SetAutoKill(true)
        .OnComplete(engine::Call(*this, &GameController::CallbackHideEnemyFace));
  else
    CallbackHideEnemyFace();
}

engine::Routine GameController::AniLight() {
  Show(GO_AniFaceLight1);
  Show(GO_AniFaceLight2);
  PlaceAt(GO_AniFaceLight1, {-kLightWrap, V_LightPosition.y, V_LightPosition.z});
  PlaceAt(GO_AniFaceLight2, {-2 * kLightWrap, V_LightPosition.y, V_LightPosition.z});
  for (;;) {
    for (GameObject* light : {GO_AniFaceLight1, GO_AniFaceLight2}) {
      if (!light) continue;
      Vec3 at = light->position;
      at.x += kBandStep;
      if (at.x > kLightWrap) at.x = -kLightWrap;
      light->position = at;
    }
    co_await engine::EndOfFrame{};
  }
}

void GameController::CallbackHideEnemyFace() { StartRoutine("EnemyFacePost", EnemyFacePost()); }

engine::Routine GameController::EnemyFacePost() {
  co_await engine::WaitSeconds{0.5f};
  StopRoutine("AniLight");
  Hide(GO_SkillBackground);
  Hide(GO_AniFace);
  StartRoutine("GroggyEnemy", GroggyEnemy());
}

engine::Routine GameController::GroggyEnemy() {
  // The last place each side struck: blows 0-2 are on the right, 3-5 on the left.
  int iGroggyPosition1 = 0;
  int iGroggyPosition2 = 0;
  bool bRight = false;
  bool bFade = false;
  SetPose(Enemy::kSkill);
  for (GameObject* blow : {GO_SkillE1, GO_SkillE2, GO_SkillE3, GO_SkillE4}) Show(blow);
  PlaceAt(GO_SkillE2, V_OutPosition);
  PlaceAt(GO_SkillE4, V_OutPosition);
  const BlowPositions& positions = BlowPositionsOf(iDifficulty);
  for (size_t i = 0; i < GroggyPosition.size(); ++i) GroggyPosition[i] = {positions[i].x, positions[i].y, 0};

  for (int iTime = 0; iTime < kSpecialBlows; ++iTime) {
    const float s = engine().random().Range(1.0f, 2.0f);
    V_ComboScale.x = s;
    V_ComboScale.y = s;
    // A side never strikes twice in a row at the same place.
    int& index = bRight ? iGroggyPosition1 : iGroggyPosition2;
    const int previous = index;
    do index = bRight ? engine().random().Range(0, 3) : engine().random().Range(3, 6);
    while (index == previous);
    GameObject* effect = bRight ? GO_SkillE1 : GO_SkillE3;
    // The left side's blows are the right side's mirrored.
    if (!bRight) V_ComboScale.x = -s;
    const Vec3 at = GroggyPosition[static_cast<size_t>(index)];
    PlaceAt(effect, at);
    if (effect) effect->scale = V_ComboScale;
    PlayEffect(VoiceOf(iDifficulty).blow);
    StartRoutine("GroggyDamage", GroggyDamage());
    co_await engine::WaitSeconds{0.1f};
    PlaceAt(effect, V_OutPosition);
    // Every other blow leaves an after-image and turns to the other side.
    if (!bFade) {
      if (bRight) StartRoutine("GroggyEnemyFadeOut1", GroggyEnemyFadeOut1(at));
      else StartRoutine("GroggyEnemyFadeOut2", GroggyEnemyFadeOut2(at));
      bRight = !bRight;
      bFade = true;
    } else {
      bFade = false;
    }
  }

  co_await engine::WaitSeconds{0.2f};
  for (GameObject* blow : {GO_SkillE1, GO_SkillE2, GO_SkillE3, GO_SkillE4}) Hide(blow);
  bGroggy = false;
  if (iHP <= 0) {
    StartGameStatus(0);
    co_return;
  }
  iAttackState = 0;
  SetPose(Enemy::kIdle);
  StartRoutine("Idle", Idle());
}

// The right side's blow leaves its after-image in the second picture, the left's in
// the fourth.
engine::Routine GameController::GroggyEnemyFadeOut1(Vec3 V_Position) { return AfterImage(GO_SkillE2, V_Position); }

engine::Routine GameController::GroggyEnemyFadeOut2(Vec3 V_Position) { return AfterImage(GO_SkillE4, V_Position); }

// The after-image stands where the blow struck, at its size, then leaves the screen.
engine::Routine GameController::AfterImage(GameObject* image, Vec3 V_Position) {
  PlaceAt(image, V_Position);
  if (image) image->scale = V_ComboScale;
  co_await engine::WaitSeconds{0.2f};
  if (image) image->position.x = kOffScreenX;
}

}  // namespace game
