// A battle asks for every picture its fight may show as it loads: all the enemy's
// poses, the fists of every strength and the band of the enemy's cut-in are among
// the scene's noted pictures from its first frames, so the desktop reads them
// behind the scene's fade instead of in the frame a pose or a fist first shows.

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "game/battle/BattleTables.h"

namespace battle_tests {
namespace {

struct BattlePictures {
  const char* scene;
  const char* enemyFolder;
  const char* band;
};

// The first battle, and two whose band the scene does not show from the start.
const BattlePictures kBattles[] = {
    {"01.Act1", "Img_Enemy1/", "Img_Skill/0"},
    {"04.Act4", "Img_Enemy4/", "Img_Skill/2"},
    {"10.Act10", "Img_Enemy10/", "Img_Skill/2"},
};

void PrintTo(const BattlePictures& battle, std::ostream* out) { *out << battle.scene; }

class BattleAsksAhead : public testing::TestWithParam<BattlePictures> {};

TEST_P(BattleAsksAhead, EveryPoseFistAndTheBandAreNotedAsTheBattleLoads) {
  const BattlePictures& battle = GetParam();
  BattleRun run(battle.scene, {});
  run.Frame();
  // Nothing has been shown yet: the start sign plays over the standing enemy.
  ASSERT_TRUE(run.gc().bReady);
  ASSERT_EQ(run.pose(), game::Enemy::kIdle);

  std::vector<std::string> wanted;
  for (std::string_view pose : game::Enemy::kPoseNames) wanted.push_back(battle.enemyFolder + std::string(pose));
  for (const auto* fists : {&game::battle::kRightFist, &game::battle::kLeftFist, &game::battle::kUpperFist})
    wanted.insert(wanted.end(), fists->begin(), fists->end());
  wanted.push_back(battle.band);

  const engine::Resources& resources = run.engine().resources();
  const std::vector<std::string>& noted = resources.sceneFiles();
  auto position = [&](const std::string& path) {
    const std::string file = resources.Resolve(path, {".png", ".svg"});
    EXPECT_FALSE(file.empty()) << path << " is missing from the assets";
    return std::find(noted.begin(), noted.end(), file);
  };
  for (const std::string& path : wanted) EXPECT_NE(position(path), noted.end()) << path;
  // The standing pose shows first, so it is asked for before the other poses.
  const auto idle = position(wanted[game::Enemy::kIdle]);
  for (size_t pose = 1; pose < game::Enemy::kPoses; ++pose)
    EXPECT_LT(idle, position(wanted[pose])) << wanted[pose];
}

INSTANTIATE_TEST_SUITE_P(Battles, BattleAsksAhead, testing::ValuesIn(kBattles),
                         [](const auto& p) { return std::string("Act") + std::string(p.param.scene).substr(0, 2); });

}  // namespace
}  // namespace battle_tests
