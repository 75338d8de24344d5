#include "game/layout/BattleScenes.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Slider.h"
#include "engine/TweenPlayer.h"
#include "game/audio/SoundsController.h"
#include "game/battle/BattleTables.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/battle/PrincessSkill.h"
#include "game/layout/Common.h"
#include "game/layout/Popups.h"
#include "game/menus/SettingController.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace game::layout {

using namespace engine;
using Track = TweenPlayer::Track;

namespace {

// Pictures of the battle screen beyond those the controller's own tables name.
namespace art {
constexpr const char* kSheet = battle::kInterfaceSheet;
constexpr const char* kShieldR = "Img_ActionUI/ShieldR";
constexpr const char* kShieldL = "Img_ActionUI/ShieldL";
// Each arm's sleeve past its picture's edge, centred where the picture is and
// drawn at half resolution.
constexpr const char* kSleeveR = "Img_ActionUI/SleeveR";
constexpr const char* kSleeveL = "Img_ActionUI/SleeveL";
constexpr const char* kSleeveU = "Img_ActionUI/SleeveU";
constexpr const char* kSleeveShieldR = "Img_ActionUI/SleeveShieldR";
constexpr const char* kSleeveShieldL = "Img_ActionUI/SleeveShieldL";
constexpr float kSleeveScale = 2;
constexpr const char* kDamaged = "Img_ActionUI/damaged";
constexpr const char* kHitRight = "Img_Effect/hit_fire";
constexpr const char* kHitLeft = "Img_Effect/hit_water";
constexpr const char* kHitUp = "Img_Effect/hit_up";
constexpr const char* kSkillFinish = "Img_Effect/skill_finish";
constexpr const char* kSpark = "Img_Effect/spark";
constexpr const char* kStar = "Img_Effect/star";
constexpr const char* kSkillBackground = "Img_Skill/background";
constexpr const char* kPrincessBand = "Img_Skill/1";
constexpr const char* kEnemyBand = "Img_Skill/0";
constexpr const char* kLight = "Img_Skill/light";
constexpr const char* kPrincessFace = "Img_Character/02";
constexpr const char* kWhite = "Img_UI/white";
}  // namespace art

// Entries of the interface sheet the scene places. The digits and the Up button's
// face are the controller's entries: it swaps them as the fight goes.
enum SheetEntry : size_t {
  kBtnLeft = 0, kBtnRight = 2, kIconPrincess = 4, kIconPrincessTurn = 5, kIconEnemy = 6, kIconEnemyTurn = 7,
  kBtnSettings = 8, kBtnTutorial = 9, kBtnSkip = 10, kDigitA0 = battle::kAttackDigits, kDigitC0 = battle::kCounterDigits, kLabelCombo = 31,
  kLabelCounter = 32, kHPFrame = 33, kHPFill = 34, kEHPFrame = 35, kEHPFill0 = 36, kGroggyFrame = 42,
  kGroggyFill = 43, kEGroggyFill = 44, kTurnFrame = 45, kTurnFillPrincess = 46, kTurnFillEnemy = 47,
  kCounterPrompt = 48, kBtnUp = battle::kUpButtonFace, kSignMiss = 52, kSignFight = 53, kSignGroggy = 54, kSignGroggyEnemy = 55,
  kSignFinish = 56, kBannerVictory = 57, kBannerGameOver = 58, kBtnNext = 59, kBtnRetry = 60, kBtnMain = 61,
};

// What differs from enemy to enemy on screen: the stage behind, the face of the
// cut-in, the picture of the special attack's blows.
struct EnemyLook {
  const char* background;
  const char* face;
  const char* blow;
};
constexpr std::array<EnemyLook, battle::kBattles> kLooks = {{
    {"Img_Battle/act01", "Img_Character/28", "Img_Effect/blow_punch"},
    {"Img_Battle/act02", "Img_Character/32", "Img_Effect/blow_punch"},
    {"Img_Battle/act03", "Img_Character/34", "Img_Effect/blow_whip"},
    {"Img_Battle/act04", "Img_Character/36", "Img_Effect/blow_punch"},
    {"Img_Battle/act05", "Img_Character/38", "Img_Effect/blow_knife"},
    {"Img_Battle/act06", "Img_Character/40", "Img_Effect/blow_punch"},
    {"Img_Battle/act07", "Img_Character/42", "Img_Effect/blow_punch"},
    {"Img_Battle/act08", "Img_Character/22", "Img_Effect/blow_punch"},
    {"Img_Battle/act09", "Img_Character/30", "Img_Effect/blow_knife"},
    {"Img_Battle/act10", "Img_Character/47", "Img_Effect/blow_punch"},
}};

// Where things stand on the 720 x 1280 canvas (origin at the centre, y up).
constexpr Vec2 kEnemySize{620, 720};
// The enemy's soles stand on the stage's ground, at y -210 (the controller keeps it there).
constexpr Vec3 kEnemyAt{0, 150, 0};
constexpr Vec3 kEnemyBarsAt{0, 600, 0};
constexpr Vec3 kEnemyGaugeAt{0, 558, 0};
constexpr Vec3 kEnemyGroggySignAt{0, 505, 0};
// The two round buttons keep a margin to the screen's sides for their drop shadows.
constexpr Vec3 kSettingsAt{-296, 505, 0};
constexpr Vec3 kTutorialAt{296, 505, 0};
// The skip button sits under the settings button, beside the enemy's head rather
// than on it (every enemy's head reaches this height).
constexpr Vec3 kSkipAt{-270, 420, 0};
constexpr Vec3 kAttackComboAt{250, 330, 0};
constexpr Vec3 kCounterComboAt{-250, 330, 0};
constexpr Vec3 kUppercutEffectAt{0, 120, 0};
constexpr Vec3 kUppercutBurstAt{0, 60, 0};
constexpr Vec3 kSkillEffectAt{0, 160, 0};
constexpr Vec3 kFinishSignAt{0, 330, 0};
// The miss sign goes above the counter prompt: a too early Up press and the window
// that opens just after would otherwise cover each other.
constexpr Vec3 kMissAt{0, -10, 0};
constexpr Vec3 kCounterPromptAt{0, -170, 0};
constexpr Vec3 kHPBarAt{0, -300, 0};
constexpr Vec3 kGroggyGaugeAt{0, -342, 0};
constexpr Vec3 kGroggySignAt{0, -240, 0};
// The turn icons and the turn timer stand in one row just over the battle buttons,
// whose tops reach y = -437: lower, the buttons would cover the icons' feet.
constexpr Vec3 kPrincessIconAt{-300, -392, 0};
constexpr Vec3 kEnemyIconAt{300, -392, 0};
constexpr Vec3 kTurnTimerAt{0, -392, 0};
// The battle buttons stand on the bottom edge with a margin, whole (190 high).
constexpr Vec3 kLeftButtonAt{-240, -532, 0};
constexpr Vec3 kUpButtonAt{0, -532, 0};
constexpr Vec3 kRightButtonAt{240, -532, 0};
constexpr Vec3 kBandAt{0, 160, 0};
// A portrait is 800 high and the band's opaque part about 410: at half size a face
// stays inside the band instead of poking out over its wavy edges.
constexpr Vec3 kCutInFaceScale{0.5f, 0.5f, 1};
constexpr Vec3 kLightScale{1, 0.9f, 1};
constexpr Vec3 kBannerAt{0, 150, 0};
// The result buttons stand between the banner and the princess's HP bar, clear of
// both (lower down, the Main button would sit on the dimmed bar).
constexpr Vec3 kResultFirstButtonAt{0, -60, 0};
constexpr Vec3 kResultMainButtonAt{0, -190, 0};
constexpr Color kNextOutline{0.45f, 0.27f, 0.02f, 1};
constexpr Color kRetryOutline{0.52f, 0.14f, 0.1f, 1};
constexpr Color kMainOutline{0.08f, 0.2f, 0.4f, 1};

// The hit effects play six frames over the first 0.36 s of a 0.6 s state: the
// punch waits while the normalised time is below the length in seconds.
constexpr float kHitLength = 0.6f;
constexpr float kHitFrameStep = 0.06f;
constexpr float kFinishLength = 0.8f;
// The start sign holds opaque, then fades out over the rest of its time.
constexpr float kStartLength = 0.8f;
constexpr float kStartHold = 0.6f;
constexpr float kCutInLength = 1.4f;
// The cut-in sounds as the faces land and ends with its state; the finishing
// burst hands back when it has played.
constexpr float kCutInSoundAt = 0.2f;
constexpr float kCutInEndAt = kCutInLength;
constexpr float kFinishEndAt = kFinishLength;

GameObject& AddSheetPicture(GameObject& parent, std::string name, size_t index, Vec3 at, Vec2 size = {}) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = at;
  object.size = size;
  object.AddComponent<Image>(parent.engine().resources().SheetSprite(art::kSheet, index)).raycastTarget = false;
  return object;
}

GameObject& AddSheetButton(GameObject& parent, std::string name, size_t index, Vec3 at, Vec2 size,
                           GameObject& target, std::string method) {
  GameObject& object = AddButton(parent, std::move(name), "", at, size, target, std::move(method));
  Image& image = *object.GetComponent<Image>();
  image.sprite = parent.engine().resources().SheetSprite(art::kSheet, index);
  image.color = Color::White();
  return object;
}

// A bar: the frame picture carries a slider whose fill picture grows from the left.
// Nothing drags it: the game sets it.
Slider& AddBar(GameObject& parent, std::string name, size_t frame, size_t fill, Vec3 at, Vec2 frameSize,
               Vec2 fillSize, float max, bool framePicture = true) {
  GameObject& object = framePicture ? AddSheetPicture(parent, std::move(name), frame, at, frameSize)
                                    : parent.CreateChild(std::move(name));
  object.position = at;
  object.size = frameSize;
  GameObject& fillObject = AddSheetPicture(object, "Fill", fill, {}, fillSize);
  auto& slider = object.AddComponent<Slider>();
  slider.interactable = false;
  slider.fill = fillObject.handle();
  slider.maxValue = max;
  slider.SetValueWithoutNotify(max);
  return slider;
}

// A hit effect: a sheet of frames played once each time the object is shown.
Animator& AddEffect(GameObject& parent, std::string name, const std::string& sheet, Vec3 at, float length,
                    float frameStep) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = at;
  const auto& frames = parent.engine().resources().LoadSheet(sheet);
  object.AddComponent<Image>(parent.engine().resources().SheetSprite(sheet, 0)).raycastTarget = false;
  auto& animator = object.AddComponent<Animator>();
  Animator::State state{"Play", length, false, {}, {}, false};
  for (size_t i = 0; i < frames.size(); ++i)
    state.frames.push_back({frameStep * static_cast<float>(i), frames[i]});
  animator.states.push_back(std::move(state));
  object.SetActive(false);
  return animator;
}

ParticleSystem& AddParticles(GameObject& parent, std::string name, const std::string& sprite, Vec3 at) {
  GameObject& object = parent.CreateChild(std::move(name));
  object.position = at;
  auto& particles = object.AddComponent<ParticleSystem>();
  particles.sprite = parent.engine().resources().LoadSprite(sprite);
  return particles;
}

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// A result button's caption: bold white, outlined in a dark shade of its face, as
// plain white on the gold and coral faces hardly reads; right of the button's icon,
// at a size that keeps the longest caption clear of the button's rounded end.
Text* AddCaption(GameObject& button, const std::string& name, Vec2 size, Color outline) {
  Text* caption = AddLabel(button, name, "", 30, {30, 2, 0}, size).GetComponent<Text>();
  caption->bold = true;
  caption->outline = outline;
  return caption;
}

void PointAtThisBattle(GameObject& root, const BattleInfo& battle) {
  // A battle loaded on its own has no game state from the intro, or one whose stage
  // code leads elsewhere; either way it is set up as this battle.
  if (EnsureGameState(root)) {
    if (GameObject* object = root.FindChild("Singleton"))
      if (auto* state = object->GetComponent<Singleton>()) state->SetStage(battle.fromStage);
    return;
  }
  if (Singleton::instance && BattleFromStage(Singleton::instance->GetStage()) != &battle)
    Singleton::instance->SetStage(battle.fromStage);
}

}  // namespace

void RegisterBattleScenes(SceneManager& scenes) {
  for (const BattleInfo& battle : Battles())
    scenes.Register(std::string(battle.scene), [&battle](GameObject& root) { BuildBattleScene(root, battle); });
}

void BuildBattleScene(GameObject& root, const BattleInfo& battle) {
  PointAtThisBattle(root, battle);
  SoundsController& sounds = AddSoundBank(root);
  const EnemyLook& look = kLooks[static_cast<size_t>(battle.number - 1)];

  GameObject& controllerObject = root.CreateChild("GameController");
  auto& gc = controllerObject.AddComponent<GameController>();
  gc.SC_Sounds = &sounds;

  AddImage(root, "Img_Background", look.background, {}, kCanvas).anchor = Anchor::Cover;

  // The enemy breathes, paused while it acts: it swells a little and rises by as
  // much as it grows, so its soles stay on the ground. Every pose is drawn standing
  // on the same 620 x 720 sheet, soles at its foot; a 2:3 screen widens it.
  GameObject& enemy = AddImage(root, "Img_Enemy", "", kEnemyAt, kEnemySize);
  constexpr float kBreath = 0.03f;
  constexpr Vec3 kBreathTop{kEnemyAt.x, kEnemyAt.y + kBreath * kEnemySize.y / 2, 0};
  AddTween(enemy, {{TweenKind::Scale, {1, 1, 1}, {1 + kBreath * 2 / 3, 1 + kBreath, 1}, 1.2f, 0, Ease::InOutQuad, -1, true}});
  AddTween(enemy, {{TweenKind::Move, kEnemyAt, kBreathTop, 1.2f, 0, Ease::InOutQuad, -1, true}});
  auto& enemyPoses = enemy.AddComponent<Enemy>();
  enemyPoses.Img_Enemy = enemy.GetComponent<Image>();
  gc.E_Enemy = &enemyPoses;
  gc.Img_Enemy = enemy.GetComponent<Image>();

  // The princess's fists and guards, and over them what flies when blows meet: a
  // burst or a spark drawn under the fist would hide behind the knuckles.
  GameObject& hands = root.CreateChild("GO_Hands");
  gc.GO_PunchR = &Hidden(AddImage(hands, "GO_PunchR", battle::kRightFist[0]));
  gc.GO_PunchL = &Hidden(AddImage(hands, "GO_PunchL", battle::kLeftFist[0]));
  gc.GO_PunchU = &Hidden(AddImage(hands, "GO_PunchU", battle::kUpperFist[0]));
  gc.GO_ShieldR = &Hidden(AddImage(hands, "GO_ShieldR", art::kShieldR));
  gc.GO_ShieldL = &Hidden(AddImage(hands, "GO_ShieldL", art::kShieldL));
  // The arms reach the screen's edge on every shape: their sleeves carry on past
  // the pictures, and follow the fists wherever they are placed.
  const std::pair<GameObject*, const char*> sleeves[] = {{gc.GO_PunchR, art::kSleeveR}, {gc.GO_PunchL, art::kSleeveL},
                                                         {gc.GO_PunchU, art::kSleeveU}, {gc.GO_ShieldR, art::kSleeveShieldR},
                                                         {gc.GO_ShieldL, art::kSleeveShieldL}};
  for (const auto& [arm, sleeve] : sleeves)
    AddImage(*arm, "Sleeve", sleeve).scale = {art::kSleeveScale, art::kSleeveScale, 1};
  gc.A_PunchREffect = &AddEffect(hands, "GO_PunchREffect", art::kHitRight, {}, kHitLength, kHitFrameStep);
  gc.A_PunchLEffect = &AddEffect(hands, "GO_PunchLEffect", art::kHitLeft, {}, kHitLength, kHitFrameStep);
  gc.A_PunchUEffect = &AddEffect(hands, "GO_PunchUEffect", art::kHitUp, kUppercutEffectAt, kHitLength, kHitFrameStep);
  gc.GO_PunchREffect = &gc.A_PunchREffect->gameObject();
  gc.GO_PunchLEffect = &gc.A_PunchLEffect->gameObject();
  gc.GO_PunchUEffect = &gc.A_PunchUEffect->gameObject();
  // A blocked blow throws sparks big and fast enough to read against a fist or a
  // guard; at their sprite's own size they vanish in the fist's outline.
  gc.PS_Shield = &AddParticles(hands, "PS_Shield", art::kSpark, {});
  gc.PS_Shield->burst = 18;
  gc.PS_Shield->lifeMin = 0.2f;
  gc.PS_Shield->lifeMax = 0.45f;
  gc.PS_Shield->sizeMin = 1.0f;
  gc.PS_Shield->sizeMax = 1.8f;
  gc.PS_Shield->speedMin = 300;
  gc.PS_Shield->speedMax = 750;
  gc.PS_Shield->duration = 0.1f;
  gc.PS_Uppercut = &AddParticles(hands, "PS_Uppercut", art::kStar, kUppercutBurstAt);
  gc.PS_Uppercut->burst = 24;
  gc.PS_Uppercut->angle = 90;
  gc.PS_Uppercut->spread = 70;
  gc.PS_Uppercut->gravity = 900;
  gc.PS_Uppercut->duration = 0.1f;

  // The finishing blow of the skill; its end lets the battle go on.
  Animator& finish = AddEffect(root, "GO_SkillEffect", art::kSkillFinish, kSkillEffectAt, kFinishLength, 0.1f);
  gc.GO_SkillEffect = &finish.gameObject();
  auto& finishEvents = gc.GO_SkillEffect->AddComponent<PrincessSkill>();
  finishEvents.GC_Controller = &gc;
  finishEvents.SC_Controller = &sounds;
  finish.states.front().events.push_back({kFinishEndAt, Call(*gc.GO_SkillEffect, "EndSkillEffect")});

  // The enemy's special: two blows and their after-images, waiting off screen.
  constexpr Vec3 kOff{1000, 1000, 0};
  constexpr Color kAfterImage{1, 1, 1, 0.5f};
  gc.GO_SkillE1 = &Hidden(AddImage(root, "GO_SkillE1", look.blow, kOff));
  gc.GO_SkillE2 = &Hidden(AddImage(root, "GO_SkillE2", look.blow, kOff, {}, kAfterImage));
  gc.GO_SkillE3 = &Hidden(AddImage(root, "GO_SkillE3", look.blow, kOff));
  gc.GO_SkillE4 = &Hidden(AddImage(root, "GO_SkillE4", look.blow, kOff, {}, kAfterImage));

  // Combo counters: tens and units, each with its caption under the units.
  gc.GO_ComboA10 = &Hidden(AddSheetPicture(root, "GO_ComboA10", kDigitA0, kAttackComboAt + Vec3{-35, 0, 0}));
  gc.GO_ComboA1 = &Hidden(AddSheetPicture(root, "GO_ComboA1", kDigitA0, kAttackComboAt + Vec3{35, 0, 0}));
  AddSheetPicture(*gc.GO_ComboA1, "Img_ComboLabel", kLabelCombo, {-35, -70, 0});
  gc.GO_ComboC10 = &Hidden(AddSheetPicture(root, "GO_ComboC10", kDigitC0, kCounterComboAt + Vec3{-35, 0, 0}));
  gc.GO_ComboC1 = &Hidden(AddSheetPicture(root, "GO_ComboC1", kDigitC0, kCounterComboAt + Vec3{35, 0, 0}));
  AddSheetPicture(*gc.GO_ComboC1, "Img_CounterLabel", kLabelCounter, {-35, -70, 0});

  // The miss sign pops and fades; its end hides it. A delayed fade leaves the alpha
  // alone until it starts, so the pop holds it opaque: shown again, the sign would
  // otherwise keep the last miss's faded-out alpha through its pop.
  gc.GO_Miss = &Hidden(AddSheetPicture(root, "GO_Miss", kSignMiss, kMissAt));
  AddTween(*gc.GO_Miss, {{TweenKind::Scale, {1.6f, 1.6f, 1}, {1, 1, 1}, 0.2f, 0, Ease::OutBack},
                         {TweenKind::Fade, {1, 0, 0}, {1, 0, 0}, 0.2f, 0, Ease::Linear},
                         {TweenKind::Fade, {1, 0, 0}, {0, 0, 0}, 0.4f, 0.2f, Ease::Linear}})
      .onComplete = Call(controllerObject, "CallbackMiss");
  gc.GO_CounterAttack = &Hidden(AddSheetPicture(root, "GO_CounterAttack", kCounterPrompt, kCounterPromptAt));
  AddTween(*gc.GO_CounterAttack, {{TweenKind::Scale, {1.3f, 1.3f, 1}, {1, 1, 1}, 0.15f, 0, Ease::OutQuad}});

  // Hit points, gauges and turn clocks: the enemy's along the screen's top edge,
  // the princess's with her buttons along its bottom edge.
  GameObject& hud = root.CreateChild("GO_HUD");
  AddSheetPicture(hud, "Img_EHPFrame", kEHPFrame, kEnemyBarsAt).anchor = Anchor::Top;
  for (size_t i = 0; i < battle::kBars; ++i) {
    Slider& bar = AddBar(hud, "GO_EHPBar" + std::to_string(i), kEHPFrame, kEHPFill0 + i, kEnemyBarsAt, {536, 28},
                         {536, 28}, battle::kBarPoints, false);
    gc.Sli_EHP[i] = &bar;
    gc.GO_EHPBar[i] = &bar.gameObject();
    bar.gameObject().anchor = Anchor::Top;
    if (i > 0) bar.gameObject().SetActive(false);
  }
  gc.Sli_EGroggy = &AddBar(hud, "Sli_EGroggy", kGroggyFrame, kEGroggyFill, kEnemyGaugeAt, {440, 34}, {424, 18}, 100);
  gc.Sli_EGroggy->SetValueWithoutNotify(0);
  gc.GO_GroggyEReady = &Hidden(AddSheetPicture(hud, "GO_GroggyEReady", kSignGroggyEnemy, kEnemyGroggySignAt));
  gc.Sli_HP = &AddBar(hud, "Sli_HP", kHPFrame, kHPFill, kHPBarAt, {560, 52}, {536, 28}, 350);
  gc.Sli_Groggy = &AddBar(hud, "Sli_Groggy", kGroggyFrame, kGroggyFill, kGroggyGaugeAt, {440, 34}, {424, 18}, 100);
  gc.Sli_Groggy->SetValueWithoutNotify(0);
  gc.GO_GroggyReady = &Hidden(AddSheetPicture(hud, "GO_GroggyReady", kSignGroggy, kGroggySignAt));
  gc.GO_PrincessIcon = &AddSheetPicture(hud, "GO_PrincessIcon", kIconPrincess, kPrincessIconAt);
  gc.GO_PrincessTurnIcon = &AddSheetPicture(hud, "GO_PrincessTurnIcon", kIconPrincessTurn, kPrincessIconAt);
  gc.GO_EnemyIcon = &AddSheetPicture(hud, "GO_EnemyIcon", kIconEnemy, kEnemyIconAt);
  gc.GO_EnemyTurnIcon = &AddSheetPicture(hud, "GO_EnemyTurnIcon", kIconEnemyTurn, kEnemyIconAt);
  for (GameObject* top : {&gc.Sli_EGroggy->gameObject(), gc.GO_GroggyEReady}) top->anchor = Anchor::Top;
  for (GameObject* bottom : {&gc.Sli_HP->gameObject(), &gc.Sli_Groggy->gameObject(), gc.GO_GroggyReady,
                             gc.GO_PrincessIcon, gc.GO_PrincessTurnIcon, gc.GO_EnemyIcon, gc.GO_EnemyTurnIcon})
    bottom->anchor = Anchor::Bottom;
  gc.GO_PrincessTurn = &hud.CreateChild("GO_PrincessTurn");
  gc.Sli_PrincessTurn =
      &AddBar(*gc.GO_PrincessTurn, "Sli_PrincessTurn", kTurnFrame, kTurnFillPrincess, kTurnTimerAt, {320, 30}, {308, 18}, 1);
  gc.GO_EnemyTurn = &hud.CreateChild("GO_EnemyTurn");
  gc.GO_PrincessTurn->anchor = gc.GO_EnemyTurn->anchor = Anchor::Bottom;
  gc.Sli_EnemyTurn =
      &AddBar(*gc.GO_EnemyTurn, "Sli_EnemyTurn", kTurnFrame, kTurnFillEnemy, kTurnTimerAt, {320, 30}, {308, 18}, 1);

  // The three battle buttons and the skip button. A punch, a guard and an
  // uppercut act the moment the finger lands: a guard waits for no release.
  GameObject& left =
      AddSheetButton(hud, "OnClickLeftButton", kBtnLeft, kLeftButtonAt, {200, 190}, controllerObject, "OnClickLeftButton");
  gc.GO_ButtonUp = &AddSheetButton(hud, "GO_ButtonUp", kBtnUp, kUpButtonAt, {190, 190}, controllerObject, "OnClickUpButton");
  GameObject& right =
      AddSheetButton(hud, "OnClickRightButton", kBtnRight, kRightButtonAt, {200, 190}, controllerObject, "OnClickRightButton");
  for (GameObject* button : {&left, gc.GO_ButtonUp, &right}) {
    button->anchor = Anchor::Bottom;
    button->GetComponent<Button>()->actsOnPress = true;
  }
  // Skipping a battle leaves it forward, as Next does.
  gc.GO_Skip = &AddSheetButton(hud, "GO_Skip", kBtnSkip, kSkipAt, {150, 72}, controllerObject, "OnClickNext");
  gc.GO_Skip->anchor = Anchor::TopLeft;

  // The damage flash fades and hides itself.
  gc.GO_Damaged = &Hidden(AddImage(root, "GO_Damaged", art::kDamaged, {}, kCanvas));
  gc.GO_Damaged->anchor = Anchor::Cover;
  AddTween(*gc.GO_Damaged, {{TweenKind::Fade, {0.8f, 0, 0}, {0, 0, 0}, 0.35f, 0, Ease::Linear}}).onComplete =
      Call(controllerObject, "CallbackDisableDamaged");

  // The skill cut-in: darkened rays, then a band with the light streaks and a face.
  gc.GO_SkillBackground = &Hidden(AddImage(root, "GO_SkillBackground", art::kSkillBackground, {}, kCanvas));
  gc.GO_SkillBackground->anchor = Anchor::Cover;
  gc.GO_AniFace = &Hidden(AddImage(root, "GO_AniFace", art::kEnemyBand, kBandAt));
  gc.GO_AniFaceLight1 = &AddImage(*gc.GO_AniFace, "GO_AniFaceLight1", art::kLight, {-800, 0, 0});
  gc.GO_AniFaceLight2 = &AddImage(*gc.GO_AniFace, "GO_AniFaceLight2", art::kLight, {-1600, 0, 0});
  // The streaks fill their picture's whole height and the band's opaque part is a
  // little shorter: squeezed, they stay inside its wavy edges.
  for (GameObject* light : {gc.GO_AniFaceLight1, gc.GO_AniFaceLight2}) light->scale = kLightScale;
  gc.GO_FaceEnemy = &AddImage(*gc.GO_AniFace, "GO_FaceEnemy", look.face, {220, 0, 0});
  gc.GO_FaceEnemy->scale = kCutInFaceScale;
  // The princess's side of the cut-in carries its own band over the enemy's; its
  // animation plays the skill sound and, at its end, hands over to the finishing blow.
  // The band only pops in scale: the enemy's band lies under it, and any see-through
  // moment would tint the princess's teal and gold with the enemy's colours.
  gc.GO_FacePrincess = &AddImage(*gc.GO_AniFace, "GO_FacePrincess", art::kPrincessBand);
  AddImage(*gc.GO_FacePrincess, "Img_Face", art::kPrincessFace, {-150, 0, 0}).scale = kCutInFaceScale;
  auto& skillEvents = gc.GO_FacePrincess->AddComponent<PrincessSkill>();
  skillEvents.GC_Controller = &gc;
  skillEvents.SC_Controller = &sounds;
  auto& cutIn = gc.GO_FacePrincess->AddComponent<Animator>();
  cutIn.states.push_back({"CutIn", kCutInLength, false,
                          {{0, nullptr, {1.4f, 1.4f, 1}, 1},
                           {0.06f, nullptr, {1.2f, 1.2f, 1}, 1},
                           {0.12f, nullptr, {1, 1, 1}, 1},
                           {1.25f, nullptr, {1.05f, 1.05f, 1}, 1}},
                          {{kCutInSoundAt, Call(*gc.GO_FacePrincess, "PlaySkillSound")},
                           {kCutInEndAt, Call(*gc.GO_FacePrincess, "EndSkillAnimation")}},
                          true});
  gc.GO_SkillFinish = &Hidden(AddSheetPicture(root, "GO_SkillFinish", kSignFinish, kFinishSignAt));

  // The start sign drops in, holds, fades, and its end begins the fight.
  gc.GO_Action = &Hidden(AddSheetPicture(root, "GO_Action", kSignFight, {0, 100, 0}));
  AddTween(*gc.GO_Action, {{TweenKind::Scale, {2.2f, 2.2f, 1}, {1, 1, 1}, 0.45f, 0, Ease::OutBack},
                           {TweenKind::Fade, {1, 0, 0}, {1, 0, 0}, kStartHold, 0, Ease::Linear},
                           {TweenKind::Fade, {1, 0, 0}, {0, 0, 0}, kStartLength - kStartHold, kStartHold,
                            Ease::Linear}})
      .onComplete = Call(controllerObject, "CallbackAction");

  // The result: the overlay darkens everything but the settings and its buttons;
  // each banner's end brings the buttons.
  gc.GO_GameStatus = &Hidden(AddImage(root, "GO_GameStatus", art::kWhite, {}, kCanvas, {0, 0, 0, 0}));
  gc.GO_GameStatus->GetComponent<Image>()->raycastTarget = true;
  gc.GO_GameStatus->anchor = Anchor::Cover;
  gc.GO_Victory = &Hidden(AddSheetPicture(root, "GO_Victory", kBannerVictory, kBannerAt));
  AddTween(*gc.GO_Victory, {{TweenKind::Scale, {0.2f, 0.2f, 1}, {1, 1, 1}, 0.6f, 0, Ease::OutBack}}).onComplete =
      Call(controllerObject, "CallbackShowStatusButton", 1);
  gc.GO_GameOver = &Hidden(AddSheetPicture(root, "GO_GameOver", kBannerGameOver, kBannerAt));
  AddTween(*gc.GO_GameOver, {{TweenKind::Move, {0, 500, 0}, kBannerAt, 0.7f, 0, Ease::OutQuad}}).onComplete =
      Call(controllerObject, "CallbackShowStatusButton", 0);
  gc.GO_BtnNext = &Hidden(
      AddSheetButton(root, "GO_BtnNext", kBtnNext, kResultFirstButtonAt, {300, 104}, controllerObject, "OnClickNext"));
  gc.Txt_Next = AddCaption(*gc.GO_BtnNext, "Txt_Next", {220, 80}, kNextOutline);
  gc.GO_BtnRetry = &Hidden(
      AddSheetButton(root, "GO_BtnRetry", kBtnRetry, kResultFirstButtonAt, {300, 104}, controllerObject, "OnClickRetry"));
  gc.Txt_Retry = AddCaption(*gc.GO_BtnRetry, "Txt_Retry", {220, 80}, kRetryOutline);
  gc.GO_BtnMainMenu = &Hidden(AddSheetButton(root, "GO_BtnMainMenu", kBtnMain, kResultMainButtonAt, {300, 104},
                                             controllerObject, "OnClickMainMenu"));
  gc.Txt_MainMenu = AddCaption(*gc.GO_BtnMainMenu, "Txt_MainMenu", {220, 80}, kMainOutline);

  AddSheetButton(root, "OnClickSettings", kBtnSettings, kSettingsAt, {96, 96}, controllerObject, "OnClickSettings").anchor =
      Anchor::TopLeft;
  AddSheetButton(root, "OnClickTutorial", kBtnTutorial, kTutorialAt, {96, 96}, controllerObject, "OnClickTutorial").anchor =
      Anchor::TopRight;

  // The popups go on top of everything.
  gc.GO_Setting = &AddSettingPopup(root, false);
  gc.SC_Setting = gc.GO_Setting->GetComponent<SettingController>();
  gc.GO_Tutorial = &AddTutorialPopup(root);
}

}  // namespace game::layout
