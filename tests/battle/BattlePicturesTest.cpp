// A battle asks for every picture its fight may show as it loads: all the enemy's
// poses, the fists of every strength and the band of the enemy's cut-in are among
// the scene's noted pictures from its first frames, so the desktop reads them
// behind the scene's fade instead of in the frame a pose or a fist first shows.

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "engine/DrawList.h"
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

// Every arm reaches the edge of the screen, on every shape a battle fills and at
// every place the battles put it: the sleeve beyond the fist's own picture runs out
// past the bottom edge, or past the side edge the arm comes in from. The sleeve's
// picture is trimmed to the sleeve, which runs straight to its far end: where its
// rectangle ends, the arm ends.
TEST(BattleArms, EveryArmReachesTheScreensEdge) {
  struct Arm {
    const char* object;
    const char* sleeve;
    std::vector<game::battle::HandKind> places;
    int leans;  // -1: comes in from the left, +1: from the right, 0: from below
  };
  const Arm arms[] = {
      {"GO_PunchR", "Img_ActionUI/SleeveR", {game::battle::kRightPunch, game::battle::kRightOnGuard}, 1},
      {"GO_PunchL", "Img_ActionUI/SleeveL", {game::battle::kLeftPunch, game::battle::kLeftOnGuard}, -1},
      {"GO_PunchU", "Img_ActionUI/SleeveU", {game::battle::kUppercut, game::battle::kUppercutBlocked}, 0},
      {"GO_ShieldR", "Img_ActionUI/SleeveShieldR", {game::battle::kRightGuard}, 1},
      {"GO_ShieldL", "Img_ActionUI/SleeveShieldL", {game::battle::kLeftGuard}, -1},
  };
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1080, 1920}, Shape{1080, 2520}, Shape{1536, 2048}, Shape{1280, 800}, Shape{1366, 768},
                            Shape{2560, 1080}}) {
    BattleRun run("01.Act1", {.screenWidth = shape.width, .screenHeight = shape.height});
    run.Frame();
    // The screen in the draw list's units: the canvas's top-left corner is (0, 0).
    const engine::Vec2 margin = run.engine().screen().margin();
    const float left = -margin.x, right = engine::kCanvas.x + margin.x;
    const float bottom = engine::kCanvas.y + margin.y;
    for (const Arm& arm : arms) {
      engine::GameObject& object = *run.Find("GO_Hands/" + std::string(arm.object));
      for (const game::battle::HandKind place : arm.places)
        for (size_t n = 0; n < game::battle::kBattles; ++n) {
          const engine::Vec2 at = game::battle::kHandPositions[place][n];
          object.position = {at.x, at.y, 0};
          object.SetActive(true);
          engine::DrawList list;
          list.Build(run.engine());
          const auto sleeve = std::find_if(list.commands().begin(), list.commands().end(), [&](const auto& c) {
            return c.sprite && c.sprite->path == arm.sleeve;
          });
          ASSERT_NE(sleeve, list.commands().end()) << arm.sleeve;
          const engine::DrawRect& r = sleeve->dst;
          const bool out = r.y + r.h >= bottom || (arm.leans < 0 && r.x <= left) || (arm.leans > 0 && r.x + r.w >= right);
          EXPECT_TRUE(out) << shape.width << "x" << shape.height << " " << arm.object << " at place " << place
                           << " of battle " << n + 1 << " ends inside the screen";
          object.SetActive(false);
        }
    }
  }
}

}  // namespace
}  // namespace battle_tests
