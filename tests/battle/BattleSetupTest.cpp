// How each of the ten battles sets itself up from its stage code and the mode.

#include <cmath>

#include "BattleFixture.h"
#include "engine/Image.h"
#include "game/state/Singleton.h"

namespace battle_tests {
namespace {

// One row of expected values per battle. The rows follow a pattern that a new one must keep:
// enemyHP is 120 x (difficulty + 1), level is (difficulty - 1) / 4 rounded down, and skip is 5 +
// level. For battle 5 that gives 720, 1 and 6.
struct BattleCase {
  const char* scene;
  int difficulty;
  int level;
  int skip;
  const char* music;
  const char* enemyFolder;
  int enemyHP;
  std::vector<int> bars;  // enemy bar maxima, bottom first
};

// Bars are filled from the bottom in portions of 240, so an even battle ends in a half bar of 120:
// battle 4 has 240 + 240 + 120 = 600.
const BattleCase kBattles[] = {
    {"01.Act1", 1, 0, 5, "Music/Battle1", "Img_Enemy1/", 240, {240}},
    {"02.Act2", 2, 0, 5, "Music/Battle2", "Img_Enemy2/", 360, {240, 120}},
    {"03.Act3", 3, 0, 5, "Music/Battle1", "Img_Enemy3/", 480, {240, 240}},
    {"04.Act4", 4, 0, 5, "Music/Battle4", "Img_Enemy4/", 600, {240, 240, 120}},
    {"05.Act5", 5, 1, 6, "Music/Battle2", "Img_Enemy5/", 720, {240, 240, 240}},
    {"06.Act6", 6, 1, 6, "Music/Battle3", "Img_Enemy6/", 840, {240, 240, 240, 120}},
    {"07.Act7", 7, 1, 6, "Music/Battle3", "Img_Enemy7/", 960, {240, 240, 240, 240}},
    {"08.Act8", 8, 1, 6, "Music/Battle4", "Img_Enemy8/", 1080, {240, 240, 240, 240, 120}},
    {"09.Act9", 9, 2, 7, "Music/Battle4", "Img_Enemy9/", 1200, {240, 240, 240, 240, 240}},
    {"10.Act10", 10, 2, 7, "Music/Battle5", "Img_Enemy10/", 1320, {240, 240, 240, 240, 240, 120}},
};

// What depends on the mode. blockPause and readyTime are starting values, from which the test
// still takes a share for the battle's number; the other numbers are compared as they stand.
struct ModeCase {
  int mode;
  int princessHP;
  float shieldTime, idleTime, blockPause, readyTime;
};

const ModeCase kModes[] = {
    {0, 400, 0.9f, 0.7f, 0.5f, 1.5f},
    {1, 350, 0.7f, 0.5f, 0.35f, 1.2f},
    {2, 300, 0.5f, 0.3f, 0.25f, 0.9f},
};

// Combine pairs each battle with each mode, so the body runs 10 x 3 = 30 times, each with a
// BattleRun of its own.
class BattleSetup : public testing::TestWithParam<std::tuple<BattleCase, ModeCase>> {};

TEST_P(BattleSetup, NumbersFollowTheBattleAndTheMode) {
  const auto& [battle, mode] = GetParam();
  BattleRun run(battle.scene, {.mode = mode.mode});
  game::GameController& gc = run.gc();

  EXPECT_EQ(gc.iDifficulty, battle.difficulty);
  EXPECT_EQ(gc.iLevel, battle.level);
  EXPECT_EQ(gc.iSkip, battle.skip);
  EXPECT_EQ(gc.iMode, mode.mode);
  EXPECT_EQ(gc.iHP, mode.princessHP);
  EXPECT_EQ(gc.iHPMAX, mode.princessHP);
  EXPECT_FLOAT_EQ(gc.Sli_HP->value(), static_cast<float>(mode.princessHP));
  EXPECT_EQ(gc.iEHP, battle.enemyHP);
  EXPECT_EQ(gc.iEHPMAX, battle.enemyHP);

  // The bars stack up to the enemy's hit points exactly.
  EXPECT_EQ(gc.iEHPIndex, static_cast<int>(battle.bars.size()) - 1);
  // Goes through all six bars, not just those in use, so a bar left on above the enemy's top one
  // fails. Only battle 10 fills all six, with iEHPIndex at 5.
  for (size_t i = 0; i < 6; ++i) {
    const bool used = i < battle.bars.size();
    EXPECT_EQ(gc.GO_EHPBar[i]->activeSelf(), used) << "bar " << i;
    if (used) {
      EXPECT_FLOAT_EQ(gc.Sli_EHP[i]->value(), static_cast<float>(battle.bars[i])) << "bar " << i;
    }
  }

  // Later battles shorten two of the delays, by 0.015 and 0.013 per battle: battle 1 in mode 0
  // expects 0.5 - 0.015 = 0.485 and 1.5 - 0.013 = 1.487.
  const float d = static_cast<float>(battle.difficulty);
  EXPECT_FLOAT_EQ(gc.fDelayEnemyShieldTime, mode.shieldTime);
  EXPECT_FLOAT_EQ(gc.fDelayEnemyIdleTime, mode.idleTime);
  EXPECT_NEAR(gc.fDelayEnemyShield, mode.blockPause - 0.015f * d, 1e-5);
  EXPECT_NEAR(gc.fDelayEnemyReadyTime, mode.readyTime - 0.013f * d, 1e-5);
  // These three are the same in every battle and mode.
  EXPECT_FLOAT_EQ(gc.fDelayTime, 1);
  EXPECT_FLOAT_EQ(gc.fDelayShield, 0.3f);
  EXPECT_FLOAT_EQ(gc.fDelayAttackTime, 0.5f);

  // The fight waits for its start sign, on the princess's turn with full clocks.
  EXPECT_TRUE(gc.bReady);
  EXPECT_TRUE(gc.bAttack);
  EXPECT_EQ(gc.iAttackState, 0);
  EXPECT_TRUE(run.Shown("GO_Action"));
  EXPECT_TRUE(run.Shown("GO_PrincessTurn"));
  EXPECT_FALSE(run.Shown("GO_EnemyTurn"));
  EXPECT_FLOAT_EQ(gc.Sli_PrincessTurn->value(), 1);
  EXPECT_FLOAT_EQ(gc.Sli_EnemyTurn->value(), 1);

  EXPECT_EQ(run.Music(battle.music), 1u);
  EXPECT_EQ(run.pose(), game::Enemy::kIdle);
  EXPECT_EQ(gc.Img_Enemy->sprite->path, std::string(battle.enemyFolder) + "00.idle");
}

INSTANTIATE_TEST_SUITE_P(AllBattles, BattleSetup, testing::Combine(testing::ValuesIn(kBattles), testing::ValuesIn(kModes)),
                         [](const auto& p) {
                           // Test names must be unique and may not hold a dot, so the name is
                           // built from the numbers rather than the scene code, as in
                           // Battle10Mode2.
                           return "Battle" + std::to_string(std::get<0>(p.param).difficulty) + "Mode" +
                                  std::to_string(std::get<1>(p.param).mode);
                         });

TEST(BattleSetupEdges, TenthBattleOnHardWindows) {
  BattleRun run("10.Act10", {.mode = 2});
  // Written out as plain numbers, apart from the table: 0.25 - 0.15 = 0.1, and below 0.9 - 0.13 =
  // 0.77.
  EXPECT_NEAR(run.gc().fDelayEnemyShield, 0.1f, 1e-5);
  EXPECT_NEAR(run.gc().fDelayEnemyReadyTime, 0.77f, 1e-5);
}

TEST(BattleSetupEdges, TwoByThreeScreenWidensTheEnemy) {
  // One run at a time: each has its own game state.
  auto width = [](int w, int h) {
    BattleRun run("01.Act1", {.screenWidth = w, .screenHeight = h});
    return run.gc().Img_Enemy->gameObject().RectSize().x;
  };
  // 1080 x 1920 is 9:16 and 640 x 960 is 2:3; the second has fewer pixels yet the wider enemy, so
  // the shape decides and not the pixel count.
  EXPECT_FLOAT_EQ(width(1080, 1920), 620);
  EXPECT_FLOAT_EQ(width(640, 960), 660);
}

TEST(BattleSetupEdges, LoadedAloneTheBattleMakesItsOwnGameState) {
  BattleRun run("07.Act7", {});
  // An ASSERT, since the next line goes through the pointer.
  ASSERT_NE(game::Singleton::instance, nullptr);
  EXPECT_EQ(game::Singleton::instance->GetStage(), 111);
  EXPECT_EQ(run.gc().iStage, 111);
}

// The skip button: hidden in a battle not yet won until its retries are used up;
// in a battle already passed it stays as the scene has it, from the start.
TEST(SkipButton, AppearsOnTheSixthStartOfANewBattle) {
  BattleRun run("01.Act1", {.maxChapter = 1});
  EXPECT_TRUE(run.gc().bMaxChapter);
  // The button is checked before each retry, so the five rounds cover starts 1 to 5 and the last
  // retry opens the sixth. This matches the skip value of 5 for battle 1.
  for (int retry = 1; retry <= 5; ++retry) {
    EXPECT_FALSE(run.Shown("GO_Skip")) << "start " << retry;
    run.gc().OnClickRetry();
    run.Frame();
  }
  EXPECT_TRUE(run.Shown("GO_Skip"));
}

TEST(SkipButton, ShownFromTheStartOfAPassedBattleAndLeavesLikeNext) {
  BattleRun run("01.Act1", {.maxChapter = 2});
  EXPECT_FALSE(run.gc().bMaxChapter);
  EXPECT_TRUE(run.Shown("GO_Skip"));
  ASSERT_TRUE(run.Tap("GO_Skip"));
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), "01.Ch1");
  EXPECT_EQ(run.state().GetStage(), 12);
  // Leaving a battle that was already passed must not raise the furthest chapter.
  EXPECT_EQ(run.state().GetMaxChapter(), 2);
}

}  // namespace
}  // namespace battle_tests
