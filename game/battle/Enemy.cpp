#include "game/battle/Enemy.h"

#include <vector>

#include "engine/Engine.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"

namespace game {

namespace {

// The poses in the order a fight probably first shows them: standing, the guards
// and hits of the princess's opening turn, the enemy's own turn, the counter
// uppercut, and last the ends of the two groggy sequences.
constexpr std::array<Enemy::Pose, Enemy::kPoses> kFirstShown = {
    Enemy::kIdle,    Enemy::kShieldR, Enemy::kShieldL, Enemy::kShield,  Enemy::kDamageR, Enemy::kDamageL, Enemy::kReadyR,
    Enemy::kReadyL,  Enemy::kAttackR, Enemy::kAttackL, Enemy::kDamageU, Enemy::kGroggy,  Enemy::kSkill};

}  // namespace

void Enemy::Awake() {
  S_Singleton = Singleton::instance;
  iStage = S_Singleton ? S_Singleton->GetStage() : 0;
  std::vector<engine::TweenPlayer*> tweens;
  for (auto& component : gameObject().components())
    if (auto* tween = dynamic_cast<engine::TweenPlayer*>(component.get())) tweens.push_back(tween);
  TScale = tweens.size() > 0 ? tweens[0] : nullptr;
  TMove = tweens.size() > 1 ? tweens[1] : nullptr;
  // A stage code that leads to no battle leaves the folder empty: the poses are then
  // looked up by their bare names.
  if (const BattleInfo* battle = BattleFromStage(iStage)) sPath = std::string(battle->enemyFolder);
  for (Pose pose : kFirstShown)
    poses_[pose] = engine().resources().LoadSprite(sPath + std::string(kPoseNames[pose]));
}

void Enemy::OnDestroy() {
  S_Singleton = nullptr;
  TScale = nullptr;
  TMove = nullptr;
  Img_Enemy = nullptr;
}

void Enemy::SetState(int iParam) {
  iPose_ = iParam;
  if (iParam >= 0 && iParam < kPoses && Img_Enemy) Img_Enemy->sprite = poses_[static_cast<size_t>(iParam)];
  if (iParam == kIdle || iParam == kGroggy) {
    // Idle and groggy breathe again, unless nothing ever paused the motion.
    if (iPrevState == 0) return;
    if (TScale) TScale->Play();
    if (TMove) TMove->Play();
    return;
  }
  iPrevState = iParam;
  if (TScale) TScale->Pause();
  if (TMove) TMove->Pause();
}

bool Enemy::Invoke(std::string_view method, std::optional<int> arg) {
  static const engine::MethodTable<Enemy> kMethods{{{"SetState", &Enemy::SetState}}};
  return kMethods.Call(*this, method, arg);
}

}  // namespace game
