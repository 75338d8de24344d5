#pragma once
// The enemy of a battle: one picture that shows one of thirteen poses, and the idle
// motion (a scale tween and a move tween on the same object, set up by the scene)
// that pauses while the enemy acts and resumes when it stands idle or groggy.

#include <array>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/TweenPlayer.h"

namespace game {

class Singleton;

class Enemy : public engine::Behaviour {
 public:
  enum Pose {
    kIdle, kReadyR, kReadyL, kAttackR, kAttackL, kShield, kDamageR, kDamageL, kDamageU,
    kShieldR, kShieldL, kSkill, kGroggy, kPoses
  };
  // The sprite names of the poses, in pose order, inside the enemy's folder.
  static constexpr std::array<std::string_view, kPoses> kPoseNames = {
      "00.idle", "01.readyR", "02.readyL", "03.attackR", "04.attackL", "05.shield", "06.damageR",
      "07.damageL", "08.damageU", "09.shieldR", "10.shieldL", "11.skill", "12.groggy"};

  Singleton* S_Singleton = nullptr;
  int iStage = 0;
  engine::TweenPlayer* TScale = nullptr;
  engine::TweenPlayer* TMove = nullptr;
  std::string sPath;
  int iPrevState = 0;
  engine::Image* Img_Enemy = nullptr;

  // Set up as the scene comes alive, so that the battle's first pose finds the
  // folder and the tweens whichever controller starts first. Every pose is loaded
  // here, so the scene has asked for all of them before its first frame and none
  // is read in the middle of the fight.
  void Awake() override;
  void OnDestroy() override;

  void SetState(int iParam);

  // The pose last asked for (for the driver's dump and tests).
  int pose() const { return iPose_; }

  bool Invoke(std::string_view method, std::optional<int> arg) override;

 private:
  int iPose_ = 0;
  std::array<engine::SpriteRef, kPoses> poses_{};  // by pose
};

}  // namespace game
