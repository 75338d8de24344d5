#pragma once
// The battle: one fight of the princess against one enemy, from the start sign to
// victory or game over. The fight's numbers, the flags through which its timed
// routines coordinate, and every widget of the battle screen live here; the scene
// wires the widgets. The routines keep to one state word, iAttackState:
//
//    0  nothing under way; the dispatcher starts the enemy's next move
//    1  the enemy strikes from the right     2  from the left
//    3  a punch is under way                 4  right guard up in time   5  left guard up
//    6  a punch has landed                   7  the princess is being hit
//    9  the enemy's turn is busy            10  the counter window is open
//   11  a counter uppercut is under way     12  a groggy sequence runs
//   13  the enemy guards its right          14  its left                15  it stands open

#include <array>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace game {

class Enemy;
class Singleton;
class SettingController;
class SoundsController;

class GameController : public engine::Behaviour {
 public:
  // The turn clock runs a full timer down in ten seconds.
  static constexpr float fSpeed = 0.1f;

  Singleton* S_Singleton = nullptr;
  SettingController* SC_Setting = nullptr;
  std::string sLanguage;
  SoundsController* SC_Sounds = nullptr;
  int iMode = 0;
  int iLevel = 0;
  int iStage = 0;
  bool bMaxChapter = true;
  bool bReady = true;
  int iDifficulty = 0;
  int iComboAttack = 0;
  int iCounterAttack = 0;
  bool bCounterAttack = false;
  int iComboMAX = 99;
  Enemy* E_Enemy = nullptr;
  engine::Image* Img_Enemy = nullptr;
  int iHP = 0;
  int iHPMAX = 350;
  int iEHPMAX = 0;
  int iEHP = 0;
  int iGroggy = 0;
  int iEGroggy = 0;
  bool bAttack = true;
  float fDelayTime = 1;
  float fDelayShield = 0.3f;
  float fDelayAttackTime = 0.5f;
  float fDelayEnemyShieldTime = 1;
  float fDelayEnemyIdleTime = 1;
  float fDelayEnemyShield = 0.3f;
  float fDelayEnemyReadyTime = 0.9f;
  int iAttackState = 0;
  engine::GameObject* GO_Setting = nullptr;
  engine::GameObject* GO_Tutorial = nullptr;
  std::vector<engine::SpriteRef> Spr_Images;
  engine::GameObject* GO_Damaged = nullptr;
  engine::GameObject* GO_CounterAttack = nullptr;
  bool bRightPunch = true;
  engine::GameObject* GO_Action = nullptr;
  engine::GameObject* GO_ButtonUp = nullptr;
  engine::GameObject* GO_PunchR = nullptr;
  engine::GameObject* GO_PunchL = nullptr;
  engine::GameObject* GO_ShieldR = nullptr;
  engine::GameObject* GO_ShieldL = nullptr;
  engine::GameObject* GO_PunchU = nullptr;
  engine::GameObject* GO_Miss = nullptr;
  engine::GameObject* GO_SkillE1 = nullptr;
  engine::GameObject* GO_SkillE2 = nullptr;
  engine::GameObject* GO_SkillE3 = nullptr;
  engine::GameObject* GO_SkillE4 = nullptr;
  engine::GameObject* GO_SkillFinish = nullptr;
  engine::GameObject* GO_ComboA10 = nullptr;
  engine::GameObject* GO_ComboA1 = nullptr;
  engine::GameObject* GO_ComboC10 = nullptr;
  engine::GameObject* GO_ComboC1 = nullptr;
  engine::GameObject* GO_PrincessIcon = nullptr;
  engine::GameObject* GO_PrincessTurnIcon = nullptr;
  engine::GameObject* GO_EnemyIcon = nullptr;
  engine::GameObject* GO_EnemyTurnIcon = nullptr;
  engine::GameObject* GO_PrincessTurn = nullptr;
  engine::GameObject* GO_EnemyTurn = nullptr;
  engine::Slider* Sli_PrincessTurn = nullptr;
  engine::Slider* Sli_EnemyTurn = nullptr;
  engine::Slider* Sli_HP = nullptr;
  std::array<engine::Slider*, 6> Sli_EHP{};
  std::array<engine::GameObject*, 6> GO_EHPBar{};
  int iEHPIndex = 0;
  engine::Slider* Sli_Groggy = nullptr;
  engine::Slider* Sli_EGroggy = nullptr;
  engine::GameObject* GO_Skip = nullptr;
  int iSkip = 0;
  int iSkipCount = 0;
  engine::Vec3 V_HandPosition{};
  engine::Vec3 V_ComboScale{};
  engine::Vec3 V_EnemyPosition{};
  engine::Vec3 V_EnemyFacePosition{};
  engine::GameObject* GO_PunchREffect = nullptr;
  engine::GameObject* GO_PunchLEffect = nullptr;
  engine::GameObject* GO_PunchUEffect = nullptr;
  engine::GameObject* GO_SkillEffect = nullptr;
  engine::Animator* A_PunchREffect = nullptr;
  engine::Animator* A_PunchLEffect = nullptr;
  engine::Animator* A_PunchUEffect = nullptr;
  engine::ParticleSystem* PS_Shield = nullptr;
  engine::ParticleSystem* PS_Uppercut = nullptr;
  int iGroggyFlag = 0;
  bool bGroggy = false;
  engine::Vec3 V_GroggyIconsPosition{};
  engine::GameObject* GO_GroggyReady = nullptr;
  engine::GameObject* GO_GroggyEReady = nullptr;
  engine::GameObject* GO_SkillBackground = nullptr;
  engine::GameObject* GO_AniFace = nullptr;
  engine::GameObject* GO_AniFaceLight1 = nullptr;
  engine::GameObject* GO_AniFaceLight2 = nullptr;
  engine::GameObject* GO_FacePrincess = nullptr;
  engine::GameObject* GO_FaceEnemy = nullptr;
  engine::Vec3 V_LightPosition{};
  std::array<engine::Vec3, 6> GroggyPosition{};
  engine::Vec3 V_EffectPosition{};
  engine::Vec3 V_OutPosition{};
  engine::Color C_Original{};
  engine::GameObject* GO_GameStatus = nullptr;
  engine::GameObject* GO_Victory = nullptr;
  engine::GameObject* GO_GameOver = nullptr;
  bool bGameStatus = false;
  engine::GameObject* GO_BtnNext = nullptr;
  engine::GameObject* GO_BtnRetry = nullptr;
  engine::GameObject* GO_BtnMainMenu = nullptr;
  engine::Text* Txt_Next = nullptr;
  engine::Text* Txt_Retry = nullptr;
  engine::Text* Txt_MainMenu = nullptr;

  // Lifecycle.
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Init();

  // Turn flow.
  void CallbackAction();

  // The princess's attacks.
  void OnClickRightButton();
  void OnClickLeftButton();
  void OnClickUpButton();
  void ClickAttack();
  engine::Vec3 PunchPosition(int iParam);
  void CallbackMiss();

  // Defence.
  void ClickRightShield();
  void ClickLeftShield();

  // Damage and gauges.
  void Groggy(int iParam, int iDamage);
  void CallbackDisableDamaged();

  // Groggy sequences.
  void CallbackHidePrincessFace();
  void CallbackPostPrincessSkill();
  void CallbackHideEnemyFace();

  // Result.
  void CallbackShowStatusButton(int iParam);
  void BtnLanguage(int iParam);
  void SaveMaxChapter();
  void OnClickNext();
  void OnClickRetry();
  void OnClickMainMenu();

  // Popups.
  void OnClickSettings();
  void OnClickTutorial();

  bool Invoke(std::string_view method, std::optional<int> arg) override;
  std::string DumpKey() const override { return "battle"; }
  std::string DumpJson() const override;

 private:
  // Timed routines, each started under its own name.
  engine::Routine StartGame();
  engine::Routine StartTurn();
  engine::Routine Idle();
  engine::Routine Attack();
  engine::Routine ComboEffect(int iParam);
  engine::Routine MissPunch();
  engine::Routine EnemyShield();
  engine::Routine ClickEnemyShield();
  engine::Routine EnemyAttack();
  engine::Routine Shield();
  engine::Routine EnemyDamage();
  engine::Routine Shaking();
  engine::Routine Damage(int iParam);
  engine::Routine GroggyDamage();
  engine::Routine GroggyReady();
  engine::Routine GroggyStart();
  engine::Routine InitGroggy();
  engine::Routine PrincessSkillRoutine();  // runs under the name "PrincessSkill"
  engine::Routine HidePrincessSkill();
  engine::Routine PostFinishSkill();
  engine::Routine ShowEnemyFace();
  engine::Routine AniLight();
  engine::Routine EnemyFacePost();
  engine::Routine GroggyEnemy();
  engine::Routine GroggyEnemyFadeOut1(engine::Vec3 V_Position);
  engine::Routine GroggyEnemyFadeOut2(engine::Vec3 V_Position);
  engine::Routine AfterImage(engine::GameObject* image, engine::Vec3 V_Position);
  engine::Routine GameStatus(int iParam);
  engine::Routine ShowStatusButton(int iParam);

  // The pictures the fight shows only later, asked for as the battle starts so
  // that the scene's preload has them read before they first show.
  void LoadFists();
  void LoadGroggyBand();

  // Steps shared by the routines.
  void StartGameStatus(int iParam);
  void SideButton(bool right);
  void RaiseGuard(int blocksState, int guardState);
  void CountCounterBlow();
  void TurnToEnemy();
  void TurnToPrincess();
  static float EffectLength(const engine::Animator* animator);
  static bool EffectRunning(const engine::Animator* animator, float fAniTime);
  void HideShownGuard(bool leftFirst);
  void HideAttackCombo();
  void HideCounterCombo();
  void SetPose(int pose);
  void Play(void (SoundsController::*sound)());
  void PlayEffect(int effect);
  engine::SpriteRef Sheet(size_t index) const;
  void SetUpButton(bool enabled);
  static bool Shown(const engine::GameObject* object);
  static void SetValue(engine::Slider* slider, float value);
  static void SetRange(engine::Slider* slider, float max, float value);
  void SetSprite(engine::GameObject* object, const std::string& path);
  void SetSprite(engine::GameObject* object, engine::SpriteRef sprite);
  void PlaceAt(engine::GameObject* object, engine::Vec3 position);
  void PlayParticles(engine::ParticleSystem* particles, const engine::Vec3* at);
  float DeltaTime() const;

  // The two turn timers: the sliders show them, these hold them when a scene has
  // no slider.
  float fPrincessTurn_ = 1;
  float fEnemyTurn_ = 1;
  // The band of the enemy's cut-in; none outside the ten battles.
  engine::SpriteRef band_;
};

}  // namespace game
