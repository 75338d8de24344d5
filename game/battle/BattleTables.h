#pragma once
// The numbers of the ten battles, as the battle controller reads them: hit chances,
// fist and guard positions, the sounds each enemy makes, the delays of each mode and
// where the enemy's special blows land. Battle numbers run from 1 to 10; index 0 of
// the per-battle tables is the "no battle" row, which gives zeros.

#include <array>
#include <string_view>

#include "engine/Math.h"
#include "game/audio/SoundsController.h"

namespace game::battle {

inline constexpr int kBattles = 10;

constexpr bool IsBattle(int number) { return number >= 1 && number <= kBattles; }

// Percentage with which a counter uppercut lands on the enemy's turn.
inline constexpr std::array<int, kBattles + 1> kHitThreshold = {0, 60, 45, 40, 30, 35, 35, 30, 25, 25, 20};

// Where the fists and guards go, by kind and battle.
enum HandKind {
  kRightPunch,      // right fist, landed punch
  kLeftPunch,       // left fist, landed punch
  kUppercut,        // uppercut fist, landed
  kRightOnGuard,    // right fist into the enemy's guard
  kLeftOnGuard,     // left fist into the enemy's guard
  kRightGuard,      // the princess's right guard
  kLeftGuard,       // the princess's left guard
  kUppercutBlocked, // uppercut fist, blocked
  kHandKinds
};

inline constexpr std::array<std::array<engine::Vec2, kBattles>, kHandKinds> kHandPositions = {{
    {{{140, 250}, {140, 270}, {140, 210}, {140, 250}, {140, 250}, {140, 255}, {140, 260}, {140, 250}, {140, 260}, {140, 280}}},
    {{{-140, 250}, {-140, 250}, {-140, 210}, {-140, 250}, {-140, 250}, {-140, 255}, {-140, 240}, {-140, 250}, {-140, 260}, {-140, 270}}},
    {{{65, -30}, {35, -45}, {20, -95}, {5, 5}, {20, -70}, {35, -55}, {0, 0}, {0, 5}, {30, -40}, {0, 0}}},
    {{{190, 30}, {155, 120}, {155, 40}, {175, 95}, {165, 75}, {215, 140}, {170, 0}, {155, 65}, {110, 170}, {135, 145}}},
    {{{-170, 30}, {-180, 110}, {-145, 60}, {-165, 95}, {-190, 55}, {-210, 150}, {-180, 0}, {-205, 110}, {-190, 175}, {-190, 185}}},
    {{{225, 60}, {190, 10}, {260, -20}, {200, 30}, {190, 40}, {230, 0}, {195, 0}, {195, 5}, {215, 0}, {165, 40}}},
    {{{-220, 60}, {-215, 30}, {-225, 0}, {-275, 50}, {-205, 60}, {-240, 20}, {-195, 10}, {-215, 10}, {-195, 20}, {-155, 30}}},
    {{{35, -180}, {0, -110}, {25, -175}, {0, -110}, {20, -170}, {35, -130}, {15, -215}, {0, -135}, {-50, -60}, {0, -70}}},
}};

// What each enemy sounds like: its steel or bomb on the princess's guard, its strike
// when it lands, the blows of its special attack; and the band of its cut-in.
struct EnemyVoice {
  SoundsController::Effect guarded;
  SoundsController::Effect strike;
  SoundsController::Effect blow;
  std::string_view band;
};

inline constexpr std::array<EnemyVoice, kBattles + 1> kEnemyVoices = {{
    {SoundsController::Shield, SoundsController::Punch1, SoundsController::Punch2, "Img_Skill/0"},
    {SoundsController::ShieldSteel, SoundsController::Punch1, SoundsController::Punch2, "Img_Skill/0"},
    {SoundsController::Shield, SoundsController::Punch1, SoundsController::Punch2, "Img_Skill/0"},
    {SoundsController::Shield, SoundsController::Punch1, SoundsController::Whip, "Img_Skill/0"},
    {SoundsController::ShieldSteel, SoundsController::Punch1, SoundsController::Punch2, "Img_Skill/2"},
    {SoundsController::ShieldSteel, SoundsController::Knife, SoundsController::Punch2, "Img_Skill/0"},
    {SoundsController::Bomb, SoundsController::Bomb, SoundsController::Punch2, "Img_Skill/0"},
    {SoundsController::Shield, SoundsController::Punch1, SoundsController::Punch2, "Img_Skill/0"},
    {SoundsController::Shield, SoundsController::Punch1, SoundsController::Punch2, "Img_Skill/2"},
    {SoundsController::ShieldSteel, SoundsController::Sword, SoundsController::Knife, "Img_Skill/0"},
    {SoundsController::Shield, SoundsController::Punch1, SoundsController::Punch2, "Img_Skill/2"},
}};

// Outside the ten battles the "no battle" row gives the plain shield and punch sounds.
constexpr const EnemyVoice& VoiceOf(int battle) {
  return kEnemyVoices[IsBattle(battle) ? static_cast<size_t>(battle) : 0];
}

// The enemy's timing by mode (0 Easy, 1 Normal, 2 Hard), before the battle number
// shortens the block pause and the wind-up.
struct ModeDelays {
  float enemyShieldTime;  // how long the enemy holds a guard
  float enemyIdleTime;    // how long it stands open
  float enemyShield;      // pause after it blocks a blow
  float enemyReadyTime;   // its wind-up before a strike lands
};
inline constexpr std::array<ModeDelays, 3> kModeDelays = {{
    {0.9f, 0.7f, 0.5f, 1.5f},
    {0.7f, 0.5f, 0.35f, 1.2f},
    {0.5f, 0.3f, 0.25f, 0.9f},
}};
inline constexpr float kShieldShortenPerBattle = 0.015f;
inline constexpr float kReadyShortenPerBattle = 0.013f;

// The princess's hit points by mode.
inline constexpr std::array<int, 3> kPrincessHP = {400, 350, 300};
inline constexpr int kPrincessHPOtherMode = 350;

// Enemy hit points, and the 240-point bars they are stacked in.
inline constexpr int kEnemyHPPerBattle = 120;
inline constexpr int kBarPoints = 240;
inline constexpr int kBars = 6;

// Where the blows of the enemy's special attack appear: three on the right, three on
// the left. Battle 3's whip strikes on one line; battle 9's knives close in.
using BlowPositions = std::array<engine::Vec2, 6>;
inline constexpr BlowPositions kBlowPositions = {{{250, 420}, {150, 160}, {200, -90}, {-235, 275}, {-150, 110}, {-260, -65}}};
inline constexpr BlowPositions kBlowPositionsBattle3 = {{{250, 160}, {150, 160}, {200, 160}, {-235, 160}, {-150, 160}, {-260, 160}}};
inline constexpr BlowPositions kBlowPositionsBattle9 = {{{100, 200}, {0, 200}, {50, 200}, {-85, 200}, {0, 200}, {-110, 200}}};

constexpr const BlowPositions& BlowPositionsOf(int battle) {
  return battle == 3 ? kBlowPositionsBattle3 : battle == 9 ? kBlowPositionsBattle9 : kBlowPositions;
}

// Fist pictures by strength (first, second, third).
inline constexpr std::array<const char*, 3> kRightFist = {"Img_ActionUI/0.RP1", "Img_ActionUI/1.RP2", "Img_ActionUI/2.RP3"};
inline constexpr std::array<const char*, 3> kLeftFist = {"Img_ActionUI/0.LP1", "Img_ActionUI/1.LP2", "Img_ActionUI/2.LP3"};
inline constexpr std::array<const char*, 3> kUpperFist = {"Img_ActionUI/0.UP1", "Img_ActionUI/1.UP2", "Img_ActionUI/2.UP3"};

// Entries of the battle interface sheet.
inline constexpr const char* kInterfaceSheet = "Img_ActionUI/UIAction";
inline constexpr size_t kAttackDigits = 11;
inline constexpr size_t kCounterDigits = 21;
inline constexpr size_t kUpButtonFace = 49;
inline constexpr size_t kUpButtonDisabledFace = 50;

}  // namespace game::battle
