/*
 * Sets up a battle, puts it back to its opening state, and routes keys, popups and scene calls
 * into it. Start reads the mode and stage, derives the delays and the skip limit from them, and
 * ends in Init, which fills the gauges, resets the turn flags and shows the start sign. From then
 * on Update and Invoke pass input and named callbacks to the handlers, which coordinate with the
 * timed routines through iAttackState, bAttack, bReady and bGroggy. The helpers that touch widgets
 * skip null pointers, so a scene may leave widgets unwired.
 */
#include "game/battle/GameController.h"

#include <algorithm>
#include <memory>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "game/audio/SoundsController.h"
#include "game/battle/BattleTables.h"
#include "game/battle/Enemy.h"
#include "game/menus/SettingController.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace game {

using engine::GameObject;
using engine::Vec3;
using namespace battle;

// ---------------------------------------------------------------- start-up

void GameController::Start() {
  // The instance may be null, which is why uses of S_Singleton are guarded; the battle then runs
  // as mode 1, stage 0.
  S_Singleton = Singleton::instance;
  iMode = S_Singleton ? S_Singleton->GetMode() : 1;
  iStage = S_Singleton ? S_Singleton->GetStage() : 0;

  // Battles 1-4, 5-8 and 9-10 hit harder in three steps and offer the skip button
  // after five, six or seven retries.
  if (iStage < 80) {
    iLevel = 0;
    iSkip = 5;
  } else if (iStage > 80 && iStage < 140) {
    iLevel = 1;
    iSkip = 6;
  } else {
    iLevel = 2;
    iSkip = 7;
  }

  // A battle already passed keeps the skip button the scene gave it and cannot
  // raise progress; a new one hides the button until the retries have run out.
  if (S_Singleton && iStage / 10 < S_Singleton->GetMaxChapter()) bMaxChapter = false;
  else Hide(GO_Skip);

  sLanguage = engine().platform().Language();
  Spr_Images = engine().resources().LoadSheet(kInterfaceSheet);
  // The battle number feeds the delay cuts below and the enemy's points in Init, so it has to be
  // known before both. For a stage that yields no battle, iDifficulty stays as it was, 0 on a
  // fresh object.
  if (const BattleInfo* battle = BattleFromStage(iStage)) iDifficulty = battle->number;
  LoadFists();
  LoadGroggyBand();

  // A mode outside the table keeps the delays given as defaults in the header.
  if (iMode >= 0 && iMode < static_cast<int>(kModeDelays.size())) {
    const ModeDelays& delays = kModeDelays[static_cast<size_t>(iMode)];
    fDelayEnemyShieldTime = delays.enemyShieldTime;
    fDelayEnemyIdleTime = delays.enemyIdleTime;
    fDelayEnemyShield = delays.enemyShield;
    fDelayEnemyReadyTime = delays.enemyReadyTime;
  }
  // These cuts grow with the battle number and apply to the default delays too. They are made here
  // and not in Init because they subtract from the current value: repeating them would shorten the
  // delays again with each reset.
  fDelayEnemyShield -= kShieldShortenPerBattle * static_cast<float>(iDifficulty);
  fDelayEnemyReadyTime -= kReadyShortenPerBattle * static_cast<float>(iDifficulty);

  V_HandPosition = {0, 0, 0};
  V_ComboScale = {2, 2, 0};
  V_EnemyPosition = {0, 0, 0};
  V_EnemyFacePosition = {100, 0, 0};
  V_LightPosition = {0, 0, 0};
  V_EffectPosition = {0, 0, 0};
  V_OutPosition = {1000, 1000, 0};
  V_GroggyIconsPosition = {0, -10, 0};
  GroggyPosition = {};

  // A 2:3 screen shows the enemy a little wider.
  if (S_Singleton && S_Singleton->GetDisplayRate() == 1 && Img_Enemy) {
    GameObject& picture = Img_Enemy->gameObject();
    picture.size = picture.RectSize() + engine::Vec2{40, 0};
  }

  // Init comes last because it reads iMode, iDifficulty and iSkip, all settled above.
  Init();
}

// Returns the fight to its first moment without reloading anything. It relies on the values Start
// derived and leaves them unchanged, so it can run again for the same battle; iSkipCount is the
// one count it carries from one go to the next.
void GameController::Init() {
  if (S_Singleton) {
    S_Singleton->StopMusic();
    S_Singleton->PlayMusicAction();
  }

  for (GameObject* object :
       {GO_Setting, GO_Tutorial, GO_SkillBackground, GO_EnemyTurnIcon, GO_EnemyTurn, GO_Damaged, GO_Action,
        GO_PunchR, GO_PunchL, GO_PunchREffect, GO_PunchLEffect, GO_PunchUEffect, GO_SkillEffect, GO_ShieldR,
        GO_ShieldL, GO_PunchU, GO_Miss, GO_SkillE1, GO_SkillE2, GO_SkillE3, GO_SkillE4, GO_SkillFinish,
        GO_ComboA10, GO_ComboA1, GO_ComboC10, GO_ComboC1, GO_CounterAttack, GO_AniFace})
    Hide(object);

  // MissPunch locks this button for half a second, so a new go must begin by unlocking it.
  SetUpButton(true);

  if (iMode >= 0 && iMode < static_cast<int>(kPrincessHP.size())) iHPMAX = kPrincessHP[static_cast<size_t>(iMode)];
  else iHPMAX = kPrincessHPOtherMode;
  iHP = iHPMAX;
  SetRange(Sli_HP, static_cast<float>(iHPMAX), static_cast<float>(iHP));

  // The enemy has one share of points more than its battle number. Battle 4 has five shares and
  // iEHPIndex 2: bars 0 and 1 hold two shares each and bar 2 holds the last one.
  iEHPMAX = iEHP = kEnemyHPPerBattle * iDifficulty + kEnemyHPPerBattle;

  // The enemy's points are stacked in bars of 240 from bar 0 up; the top bar holds
  // the odd 120 of an even battle.
  iEHPIndex = iDifficulty / 2;
  // Bar 0 is filled in every battle, and its object is neither shown nor hidden here. The bars
  // above it are all hidden first, then shown again up to iEHPIndex.
  SetRange(Sli_EHP[0], kBarPoints, kBarPoints);
  for (size_t i = 1; i < kBars; ++i) Hide(GO_EHPBar[i]);
  for (int i = 1; i <= iEHPIndex && i < kBars; ++i) {
    Show(GO_EHPBar[static_cast<size_t>(i)]);
    // A half bar gets a halved maximum as well as a halved value, so it still looks full at the
    // start.
    const bool halfBar = i == iEHPIndex && iDifficulty % 2 == 0;
    const float points = halfBar ? kBarPoints / 2 : kBarPoints;
    SetRange(Sli_EHP[static_cast<size_t>(i)], points, points);
  }

  iGroggy = iEGroggy = 0;
  SetValue(Sli_Groggy, 0);
  SetValue(Sli_EGroggy, 0);

  for (GameObject* object : {GO_Victory, GO_GameOver, GO_BtnNext, GO_BtnRetry, GO_BtnMainMenu, GO_GameStatus})
    Hide(object);

  V_EnemyPosition.y = 150;
  C_Original = {0, 0, 0, 0};
  if (E_Enemy) E_Enemy->gameObject().position = V_EnemyPosition;

  Show(GO_PrincessTurnIcon);
  Show(GO_PrincessTurn);
  Hide(GO_EnemyTurnIcon);
  Hide(GO_EnemyTurn);
  // The timers are set alongside the sliders because these fields carry the turn clock when a
  // scene has no slider.
  fPrincessTurn_ = fEnemyTurn_ = 1;
  SetValue(Sli_PrincessTurn, 1);
  SetValue(Sli_EnemyTurn, 1);

  // bAttack true means the princess's turn. While bReady is true ClickAttack returns at once, so
  // punches pressed during the start sign do nothing.
  bAttack = true;
  bGroggy = false;
  bGameStatus = false;
  bReady = true;

  SetSprite(GO_PunchR, kRightFist[0]);
  SetSprite(GO_PunchL, kLeftFist[0]);
  SetSprite(GO_PunchU, kUpperFist[0]);

  iComboAttack = 0;
  iCounterAttack = 0;
  bCounterAttack = false;
  iAttackState = 0;
  SetPose(Enemy::kIdle);

  // The start sign's own animation calls CallbackAction when it has played.
  Show(GO_Action);

  // Counts the goes at this battle. With iSkip at 5, the first five calls raise the count from 0
  // to 5 and the sixth, which is the fifth retry, shows the button.
  if (iSkipCount < iSkip) ++iSkipCount;
  else Show(GO_Skip);
}

void GameController::Update() {
  const engine::Input& input = engine().input();
  // A lambda and not a stored flag, because OnClickSettings may open a popup between the two
  // checks. The second check then keeps an arrow key pressed in the same frame from reaching the
  // fight.
  auto popupUp = [this] { return S_Singleton && S_Singleton->AnyPopupUp(); };
  // The tutorial handles Back itself; the settings popup, when up, closes on it.
  // A player who left the game comes back to the settings popup, not mid-strike.
  if (!popupUp() && (input.GetKeyDown(engine::Key::Back) || input.GetKeyDown(engine::Key::Pause))) OnClickSettings();
  if (popupUp()) return;
  // The arrow keys are the three battle buttons; Up respects the button's lock
  // after a miss, as a tap would.
  if (input.GetKeyDown(engine::Key::Right)) OnClickRightButton();
  if (input.GetKeyDown(engine::Key::Left)) OnClickLeftButton();
  if (input.GetKeyDown(engine::Key::Up)) {
    const engine::Button* up = GO_ButtonUp ? GO_ButtonUp->GetComponent<engine::Button>() : nullptr;
    // If the scene has no up button, or it lacks a Button component, there is no lock to respect
    // and the key goes through.
    if (!up || up->interactable) OnClickUpButton();
  }
}

// The controller does not own these objects, so it forgets the pointers and deletes nothing. A
// late call then meets null, which the helpers ignore.
void GameController::OnDestroy() {
  S_Singleton = nullptr;
  SC_Sounds = nullptr;
  SC_Setting = nullptr;
  E_Enemy = nullptr;
  Img_Enemy = nullptr;
  // The list holds the addresses of the members, so the loop clears the members themselves and not
  // copies of them.
  for (GameObject** object :
       {&GO_Setting, &GO_Tutorial, &GO_Damaged, &GO_CounterAttack, &GO_Action, &GO_ButtonUp, &GO_PunchR,
        &GO_PunchL, &GO_ShieldR, &GO_ShieldL, &GO_PunchU, &GO_Miss, &GO_SkillE1, &GO_SkillE2, &GO_SkillE3,
        &GO_SkillE4, &GO_SkillFinish, &GO_ComboA10, &GO_ComboA1, &GO_ComboC10, &GO_ComboC1, &GO_PrincessIcon,
        &GO_PrincessTurnIcon, &GO_EnemyIcon, &GO_EnemyTurnIcon, &GO_PrincessTurn, &GO_EnemyTurn, &GO_Skip,
        &GO_PunchREffect, &GO_PunchLEffect, &GO_PunchUEffect, &GO_SkillEffect, &GO_GroggyReady, &GO_GroggyEReady,
        &GO_SkillBackground, &GO_AniFace, &GO_AniFaceLight1, &GO_AniFaceLight2, &GO_FacePrincess, &GO_FaceEnemy,
        &GO_GameStatus, &GO_Victory, &GO_GameOver, &GO_BtnNext, &GO_BtnRetry, &GO_BtnMainMenu})
    *object = nullptr;
  Sli_PrincessTurn = Sli_EnemyTurn = Sli_HP = Sli_Groggy = Sli_EGroggy = nullptr;
  Sli_EHP.fill(nullptr);
  GO_EHPBar.fill(nullptr);
  A_PunchREffect = A_PunchLEffect = A_PunchUEffect = nullptr;
  PS_Shield = PS_Uppercut = nullptr;
  Txt_Next = Txt_Retry = Txt_MainMenu = nullptr;
  // Clearing the sheet and the band gives up this controller's own references to those sprites.
  Spr_Images.clear();
  band_.reset();
}

// ---------------------------------------------------------------- popups

// No popup opens once the scene is on its way out: the next scene would start
// frozen under a popup that is gone.
void GameController::OnClickSettings() {
  if (engine().scenes().loading()) return;
  // Stops scaled time behind the popup. The arrow keys are held off separately, by the popup check
  // in Update.
  engine().SetTimeScale(0);
  Play(&SoundsController::PlayClick);
  if (S_Singleton) S_Singleton->SetShowOptionPopup(true);
  Show(GO_Setting);
}

void GameController::OnClickTutorial() {
  if (engine().scenes().loading()) return;
  engine().SetTimeScale(0);
  Play(&SoundsController::PlayClick);
  if (S_Singleton) S_Singleton->SetShowTutorial(true);
  Show(GO_Tutorial);
}

// ---------------------------------------------------------------- small steps

void GameController::HideShownGuard(bool leftFirst) {
  // Hides at most one guard: the preferred side if it is up, otherwise the other. If both were up,
  // the second would stay.
  GameObject* first = leftFirst ? GO_ShieldL : GO_ShieldR;
  GameObject* second = leftFirst ? GO_ShieldR : GO_ShieldL;
  if (Shown(first)) Hide(first);
  else if (Shown(second)) Hide(second);
}

void GameController::HideAttackCombo() {
  Hide(GO_ComboA10);
  Hide(GO_ComboA1);
}

void GameController::HideCounterCombo() {
  Hide(GO_ComboC10);
  Hide(GO_ComboC1);
}

void GameController::SetPose(int pose) {
  if (E_Enemy) E_Enemy->SetState(pose);
}

void GameController::Play(void (SoundsController::*sound)()) {
  if (SC_Sounds) (SC_Sounds->*sound)();
}

// The effect arrives as an int because the header only forward-declares SoundsController and so
// cannot name its nested enum; the cast restores the type.
void GameController::PlayEffect(int effect) {
  if (SC_Sounds) SC_Sounds->PlaySource(static_cast<SoundsController::Effect>(effect));
}

engine::SpriteRef GameController::Sheet(size_t index) const {
  if (index < Spr_Images.size()) return Spr_Images[index];
  // Without the sheet a digit or button face shows nothing, not a blank rectangle.
  return engine().resources().SheetSprite(kInterfaceSheet, index);
}

// The lock and the face change together, so the picture always matches the state requested. Update
// reads the same interactable flag for the Up key.
void GameController::SetUpButton(bool enabled) {
  if (!GO_ButtonUp) return;
  if (auto* button = GO_ButtonUp->GetComponent<engine::Button>()) button->interactable = enabled;
  SetSprite(GO_ButtonUp, Sheet(enabled ? kUpButtonFace : kUpButtonDisabledFace));
}

bool GameController::Shown(const GameObject* object) { return object && object->activeSelf(); }

void GameController::SetValue(engine::Slider* slider, float value) {
  if (slider) slider->SetValue(value);
}

// The maximum goes in first so that the value is set against the new range and not the old one.
void GameController::SetRange(engine::Slider* slider, float max, float value) {
  if (!slider) return;
  slider->maxValue = max;
  slider->SetValue(value);
}

void GameController::SetSprite(GameObject* object, const std::string& path) {
  SetSprite(object, engine().resources().LoadSprite(path));
}

// An object without an Image component is left as it is.
void GameController::SetSprite(GameObject* object, engine::SpriteRef sprite) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->sprite = std::move(sprite);
}

void GameController::PlaceAt(GameObject* object, Vec3 position) {
  if (object) object->position = position;
}

// A null position plays the particles where they already stand, as the landed uppercut does; the
// blocked one passes the spot beside the fist.
void GameController::PlayParticles(engine::ParticleSystem* particles, const Vec3* at) {
  if (!particles) return;
  if (at) particles->gameObject().position = *at;
  particles->Play();
}

float GameController::DeltaTime() const { return engine().time().deltaTime; }

// ---------------------------------------------------------------- scene calls

bool GameController::Invoke(std::string_view method, std::optional<int> arg) {
  // Built once, on the first call, and shared by later ones. The strings are the names callers
  // pass in, so renaming a method must not change its string unless those callers change too.
  static const engine::MethodTable<GameController> kMethods{{
      {"CallbackAction", &GameController::CallbackAction},
      {"OnClickRightButton", &GameController::OnClickRightButton},
      {"OnClickLeftButton", &GameController::OnClickLeftButton},
      {"OnClickUpButton", &GameController::OnClickUpButton},
      {"CallbackMiss", &GameController::CallbackMiss},
      {"CallbackDisableDamaged", &GameController::CallbackDisableDamaged},
      {"CallbackHidePrincessFace", &GameController::CallbackHidePrincessFace},
      {"CallbackPostPrincessSkill", &GameController::CallbackPostPrincessSkill},
      {"CallbackHideEnemyFace", &GameController::CallbackHideEnemyFace},
      {"CallbackShowStatusButton", &GameController::CallbackShowStatusButton},
      {"OnClickNext", &GameController::OnClickNext},
      {"OnClickRetry", &GameController::OnClickRetry},
      {"OnClickMainMenu", &GameController::OnClickMainMenu},
      {"OnClickSettings", &GameController::OnClickSettings},
      {"OnClickTutorial", &GameController::OnClickTutorial},
  }};
  return kMethods.Call(*this, method, arg);
}

std::string GameController::DumpJson() const {
  engine::JsonObject dump;
  // A missing enemy is reported as pose 0, the same number as kIdle, so the dump alone cannot tell
  // the two apart.
  dump.Add("iAttackState", iAttackState)
      .Add("bAttack", bAttack)
      .Add("bReady", bReady)
      .Add("bGroggy", bGroggy)
      .Add("bGameStatus", bGameStatus)
      .Add("iHP", iHP)
      .Add("iHPMAX", iHPMAX)
      .Add("iEHP", iEHP)
      .Add("iEHPMAX", iEHPMAX)
      .Add("iEHPIndex", iEHPIndex)
      .Add("iGroggy", iGroggy)
      .Add("iEGroggy", iEGroggy)
      .Add("iComboAttack", iComboAttack)
      .Add("iCounterAttack", iCounterAttack)
      .Add("iDifficulty", iDifficulty)
      .Add("iLevel", iLevel)
      .Add("iMode", iMode)
      .Add("fDelayEnemyShieldTime", fDelayEnemyShieldTime)
      .Add("fDelayEnemyIdleTime", fDelayEnemyIdleTime)
      .Add("fDelayEnemyShield", fDelayEnemyShield)
      .Add("fDelayEnemyReadyTime", fDelayEnemyReadyTime)
      .Add("pose", E_Enemy ? E_Enemy->pose() : 0);
  return dump.str();
}

}  // namespace game
