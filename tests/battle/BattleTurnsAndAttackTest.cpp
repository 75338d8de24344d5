// The turn clock, the princess's punches and combos, and the enemy's guard.

#include "BattleFixture.h"
#include "engine/Image.h"

namespace battle_tests {
namespace {

std::string SpriteOf(engine::GameObject* object) {
  const auto* image = object->GetComponent<engine::Image>();
  return image && image->sprite ? image->sprite->path : std::string();
}

TEST(TurnFlow, WithoutInputTheTurnsAlternateEveryTenSeconds) {
  BattleRun run("01.Act1", {.seed = 2});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  bool enemyGuardedOrStoodOpen = false;
  for (int i = 0; i < 590; ++i) {
    run.Frame();
    const int s = gc.iAttackState;
    enemyGuardedOrStoodOpen |= s == 13 || s == 14 || s == 15;
    ASSERT_TRUE(gc.bAttack) << "frame " << i;
  }
  EXPECT_TRUE(enemyGuardedOrStoodOpen);
  EXPECT_EQ(run.Sounds("AS_Turn"), 0u);
  ASSERT_TRUE(run.Until([&] { return !gc.bAttack; }, 20));
  EXPECT_EQ(run.Sounds("AS_Turn"), 1u);
  EXPECT_TRUE(run.Shown("GO_EnemyTurn"));
  EXPECT_TRUE(run.Shown("GO_EnemyTurnIcon"));
  EXPECT_FALSE(run.Shown("GO_PrincessTurn"));
  EXPECT_FALSE(run.Shown("GO_PrincessTurnIcon"));

  // The guard ends with the turn; the enemy winds up a strike next.
  EXPECT_NE(run.pose(), game::Enemy::kShieldR);
  EXPECT_NE(run.pose(), game::Enemy::kShieldL);
  run.Frame();
  EXPECT_TRUE(gc.iAttackState == 1 || gc.iAttackState == 2) << gc.iAttackState;

  // Four strikes land meanwhile; the enemy's special that follows holds the clock.
  ASSERT_TRUE(run.Until([&] { return gc.bAttack; }, 60 * 20));
  EXPECT_EQ(run.Sounds("AS_Turn"), 2u);
  EXPECT_FLOAT_EQ(gc.Sli_PrincessTurn->value(), 1);
}

TEST(TurnFlow, APunchInFlightFinishesBeforeTheEnemyActs) {
  BattleRun run("01.Act1", {.seed = 4});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  // Punch the open side just before the clock runs out.
  ASSERT_TRUE(run.Until([&] { return gc.Sli_PrincessTurn->value() < 0.02f && gc.iAttackState >= 13; }, 700));
  run.PlayWell();
  run.Frame();
  ASSERT_EQ(gc.iAttackState, 6);
  ASSERT_TRUE(run.Until([&] { return !gc.bAttack; }, 60));
  EXPECT_EQ(gc.iAttackState, 6);
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState != 6; }, 120));
  run.Frame();
  EXPECT_TRUE(gc.iAttackState == 1 || gc.iAttackState == 2);
}

// Ten punches in a row at the open side: stronger fists from the third and fifth,
// fire and water and the enemy's shaking from the fifth, the tens digit at the
// tenth, and the enemy's gauge full: the princess's skill follows.
TEST(PrincessAttack, TenPunchesInARowThenTheSkill) {
  BattleRun run("01.Act1", {.seed = 11});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  std::vector<std::string> fists;
  std::vector<int> enemyHP{gc.iEHP};
  int lastState = gc.iAttackState;
  while (gc.iComboAttack < 10) {
    ASSERT_TRUE(gc.bAttack) << "the ten punches fit in the first turn";
    run.PlayWell();
    if (gc.iAttackState == 6 && lastState != 6)
      fists.push_back(SpriteOf(gc.GO_PunchR->activeSelf() ? gc.GO_PunchR : gc.GO_PunchL).substr(13));
    if (static_cast<int>(enemyHP.size()) == gc.iComboAttack) enemyHP.push_back(gc.iEHP);
    lastState = gc.iAttackState;
  }
  const std::vector<std::string> strengths = {"0", "0", "1", "1", "2", "2", "2", "2", "2", "2"};
  ASSERT_EQ(fists.size(), 10u);
  for (size_t i = 0; i < fists.size(); ++i) EXPECT_EQ(fists[i].substr(0, 1), strengths[i]) << "punch " << i + 1;
  EXPECT_EQ(run.Sounds("AS_Punch1"), 4u);
  EXPECT_EQ(run.Sounds("AS_FireHand") + run.Sounds("AS_WaterHand"), 6u);
  // 5 + 240 x combo / 300 for combos 1 to 10.
  const int expected[] = {5, 6, 7, 8, 9, 9, 10, 11, 12, 13};
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(enemyHP[i] - enemyHP[i + 1], expected[i]) << "punch " << i + 1;
  EXPECT_EQ(gc.iEHP, 150);
  EXPECT_TRUE(gc.GO_ComboA10->activeSelf());
  EXPECT_TRUE(gc.GO_ComboA1->activeSelf());
  EXPECT_EQ(gc.iEGroggy, 100);
  EXPECT_TRUE(gc.bGroggy);
  EXPECT_EQ(gc.iGroggyFlag, 1);

  // The skill: six blows of 9 and a finishing blow of 13, 67 in all.
  const float clock = gc.Sli_PrincessTurn->value();
  ASSERT_TRUE(run.Until([&] { return !gc.bGroggy; }, 60 * 15));
  EXPECT_EQ(gc.iEHP, 150 - 67);
  EXPECT_EQ(gc.iEGroggy, 0);
  EXPECT_EQ(gc.iComboAttack, 0);
  // The clock stood still but for the frame in which the skill ended.
  EXPECT_NEAR(gc.Sli_PrincessTurn->value(), clock, 0.002f);
  EXPECT_EQ(run.Sounds("AS_GroggyReady"), 1u);
  EXPECT_EQ(run.Sounds("AS_Skill"), 1u);
  EXPECT_EQ(run.Sounds("AS_GroggyFinish"), 1u);
  EXPECT_FALSE(run.Shown("GO_AniFace"));
  EXPECT_FALSE(run.Shown("GO_SkillEffect"));
  // The turn loop has taken over again: the enemy guards or stands open.
  EXPECT_GE(gc.iAttackState, 13);
}

TEST(PrincessAttack, APunchIntoTheGuardBreaksTheComboAndSlowsTheBlockForGood) {
  BattleRun run("01.Act1", {.seed = 6});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 13; }));
  gc.iComboAttack = 3;
  gc.iEGroggy = 30;
  const size_t shields = run.Sounds("AS_Shield");
  run.Press(engine::Key::Right);
  EXPECT_EQ(gc.iAttackState, 9);
  EXPECT_EQ(gc.iComboAttack, 0);
  EXPECT_EQ(gc.iEGroggy, 10);
  EXPECT_EQ(run.pose(), game::Enemy::kShield);
  EXPECT_EQ(run.Sounds("AS_Shield"), shields + 1);
  EXPECT_FLOAT_EQ(gc.fDelayEnemyShield, 0.5f);
  EXPECT_EQ(gc.iEHP, 240);
  run.Frames(29);
  EXPECT_EQ(gc.iAttackState, 9);
  run.Frame();
  EXPECT_NE(gc.iAttackState, 9);

  // A second block at an empty gauge stops at 0; the pause outlives a retry.
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 14; }));
  run.Press(engine::Key::Left);
  EXPECT_EQ(gc.iEGroggy, 0);
  gc.OnClickRetry();
  EXPECT_FLOAT_EQ(gc.fDelayEnemyShield, 0.5f);
}

TEST(PrincessAttack, EnemyOpensLessOftenInLaterBattlesAndHarderModes) {
  // The chance of an opening is 29 - battle - 5 x mode percent.
  struct Case { const char* scene; int mode; double chance; };
  for (const Case c : {Case{"01.Act1", 0, 0.28}, Case{"10.Act10", 2, 0.09}}) {
    BattleRun run(c.scene, {.mode = c.mode, .seed = 21});
    ASSERT_TRUE(run.Begin());
    game::GameController& gc = run.gc();
    // Each frame the enemy draws anew: the stance it took is cut short at once.
    int open = 0, draws = 0;
    while (draws < 400) {
      ASSERT_TRUE(gc.bAttack);
      run.Frame();
      if (gc.iAttackState < 13) continue;
      ++draws;
      open += gc.iAttackState == 15;
      gc.StopRoutine("EnemyShield");
      gc.iAttackState = 0;
    }
    EXPECT_NEAR(open / 400.0, c.chance, 0.05) << c.scene;
  }
}

TEST(PrincessAttack, ButtonsAreIgnoredBeforeTheStartSignAndInBusyStates) {
  BattleRun run("01.Act1", {.seed = 8});
  game::GameController& gc = run.gc();
  run.Press(engine::Key::Right);
  run.Press(engine::Key::Up);
  EXPECT_EQ(gc.iAttackState, 0);
  EXPECT_EQ(gc.iEHP, 240);
  ASSERT_TRUE(run.Begin());
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 15 || gc.iAttackState == 13; }));
  run.PlayWell();
  run.Frame();
  ASSERT_EQ(gc.iAttackState, 6);
  const int combo = gc.iComboAttack;
  run.Press(engine::Key::Left);
  run.Press(engine::Key::Right);
  EXPECT_EQ(gc.iAttackState, 6);
  ASSERT_TRUE(run.Until([&] { return gc.iComboAttack != combo; }));
  EXPECT_EQ(gc.iComboAttack, combo + 1);
}

}  // namespace
}  // namespace battle_tests
