// Damage by kind, battle and mode; the stacked enemy bars; the groggy gauges and
// the two groggy sequences with their totals and outcomes.

#include <set>

#include "BattleFixture.h"

namespace battle_tests {
namespace {

// Steps seeded battles frame by frame until a GameController state shows, then compares HP,
// gauges, bars and sound counts. The tests wait for Begin before they plant values such as iHP,
// iEHP or iGroggy, so that a single hit can bring about the case under test. State 7 marks a
// strike that has landed, and bGroggy stays up for the length of a groggy sequence.
bool ToFirstStrike(BattleRun& run) {
  return run.Begin() && run.Until([&] { return run.gc().iAttackState == 1 || run.gc().iAttackState == 2; }, 60 * 12);
}

struct StrikeCase {
  const char* scene;
  int mode;
  int damage;
};

class StrikeDamage : public testing::TestWithParam<StrikeCase> {};

// 30 + 2 x battle, x 1.2 from battle 5 on, x 0.8 on Easy, fractions dropped.
TEST_P(StrikeDamage, FollowsTheBattleAndTheMode) {
  BattleRun run(GetParam().scene, {.mode = GetParam().mode, .seed = 31});
  ASSERT_TRUE(ToFirstStrike(run));
  const int before = run.gc().iHP;
  ASSERT_TRUE(run.Until([&] { return run.gc().iAttackState == 7; }, 120));
  EXPECT_EQ(before - run.gc().iHP, GetParam().damage);
  EXPECT_EQ(run.gc().iGroggy, 25);
}

// Fractions are dropped after each factor, not once at the end: battle 9 on Easy gives 48, x 1.2 =
// 57.6 cut to 57, x 0.8 = 45.6 cut to 45, where a single cut would give 46. The case names skip
// the scene's first three characters because gtest allows no dot in a name.
INSTANTIATE_TEST_SUITE_P(Examples, StrikeDamage,
                         testing::Values(StrikeCase{"01.Act1", 1, 32}, StrikeCase{"01.Act1", 0, 25},
                                         StrikeCase{"05.Act5", 1, 48}, StrikeCase{"10.Act10", 0, 48},
                                         StrikeCase{"09.Act9", 0, 45}, StrikeCase{"04.Act4", 2, 38}),
                         [](const auto& p) { return std::string(p.param.scene).substr(3) + "Mode" + std::to_string(p.param.mode); });

TEST(Damage, TheEnemysCounterHurtsMoreWithALongerChain) {
  BattleRun run("04.Act4", {.seed = 32});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  // The enemy's turn begins; its first strike answers a blocked uppercut.
  ASSERT_TRUE(run.Until([&] { return !gc.bAttack; }, 700));
  // The chain is planted in state 0, before the enemy has picked a strike, so the next frame
  // starts a wind-up and lifts the chain from 1 to 2.
  ASSERT_EQ(gc.iAttackState, 0);
  gc.bCounterAttack = true;
  gc.iCounterAttack = 1;
  run.Frame();
  ASSERT_TRUE(gc.iAttackState == 1 || gc.iAttackState == 2);
  EXPECT_EQ(gc.iCounterAttack, 2);
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 7; }, 120));
  EXPECT_EQ(gc.iHP, 350 - 42);  // 30 + 6 x 2
  EXPECT_FALSE(gc.bCounterAttack);
  EXPECT_EQ(gc.iCounterAttack, 0);
}

TEST(Damage, AnEmptiedTopBarHidesAndTheNextTakesOver) {
  BattleRun run("10.Act10", {.seed = 33});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  ASSERT_EQ(gc.iEHPIndex, 5);
  // The five lower bars hold 240 each, 1200 in all, so 1205 leaves 5 in bar 5, and its slider is
  // set to match. The punch takes 5 + 4 = 9, as 1320 / 300 is an integer division: 5 empty the top
  // bar and the other 4 bring bar 4 from 240 to 236.
  gc.iEHP = 1205;
  gc.Sli_EHP[5]->SetValue(5);
  ASSERT_TRUE(run.Until([&] {
    run.PlayWell();
    return gc.iEHP < 1205;
  }, 120));
  EXPECT_EQ(gc.iEHP, 1205 - (5 + 1320 / 300));
  ASSERT_TRUE(run.Until([&] { return gc.iEHPIndex == 4; }, 60));
  EXPECT_FALSE(gc.GO_EHPBar[5]->activeSelf());
  ASSERT_TRUE(run.Until([&] { return gc.Sli_EHP[4]->value() <= 236.0f; }, 60));
  EXPECT_FLOAT_EQ(gc.Sli_EHP[4]->value(), 236.0f);
}

// ---------------------------------------------------------------- the enemy's special

struct SpecialCase {
  const char* scene;
  const char* blowSound;
  // Battles 1 and 3 are level 0, 20 x 2 = 40; battle 5 is level 1, 20 x 4 = 80; battle 9 is level
  // 2, 20 x 6 = 120.
  int total;  // 20 blows of 2 x level + 2
};

class EnemySpecial : public testing::TestWithParam<SpecialCase> {};

TEST_P(EnemySpecial, FourHitsStunThePrincessAndTwentyBlowsFollow) {
  const SpecialCase& c = GetParam();
  BattleRun run(c.scene, {.seed = 34});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  // Nobody defends: four strikes fill the princess's gauge.
  ASSERT_TRUE(run.Until([&] { return gc.bGroggy; }, 60 * 25));
  EXPECT_EQ(gc.iGroggy, 100);
  EXPECT_EQ(gc.iGroggyFlag, 0);
  EXPECT_EQ(run.Sounds("AS_GroggyReady"), 1u);
  // Read once the stun has begun, so the four strikes that filled the gauge, 4 x 25, stay out of
  // the special's own totals.
  const float clock = gc.Sli_EnemyTurn->value();
  const int hp = gc.iHP;
  const size_t blows = run.Sounds(c.blowSound);

  std::set<float> blowHeights;
  // Where each side's effect lands, blow after blow. A blow on the spot of the
  // one before would not show as a new place.
  std::vector<engine::Vec3> rightPlaces, leftPlaces;
  engine::Vec3 lastRight = gc.GO_SkillE1->position, lastLeft = gc.GO_SkillE3->position;
  // An effect at x 1000 or beyond is not counted, but last follows it there, so a return to the
  // old spot counts as a new blow.
  auto track = [](const engine::GameObject* blow, engine::Vec3& last, std::vector<engine::Vec3>& places) {
    if (blow->position.x < 1000 && !(blow->position == last)) places.push_back(blow->position);
    last = blow->position;
  };
  while (gc.bGroggy) {
    if (run.pose() == game::Enemy::kSkill) {
      ASSERT_EQ(gc.iAttackState, 12);
    }
    // The gauges take no hits meanwhile; the clock stands still.
    ASSERT_NEAR(gc.Sli_EnemyTurn->value(), clock, 1e-6);
    track(gc.GO_SkillE1, lastRight, rightPlaces);
    track(gc.GO_SkillE3, lastLeft, leftPlaces);
    for (const auto& place : rightPlaces) blowHeights.insert(place.y);
    for (const auto& place : leftPlaces) blowHeights.insert(place.y);
    run.Frame();
  }
  // Left, right, right, left, left, ...: ten a side, never twice in a row on one spot.
  EXPECT_EQ(rightPlaces.size(), 10u);
  EXPECT_EQ(leftPlaces.size(), 10u);
  EXPECT_EQ(run.Sounds(c.blowSound) - blows, 20u);
  EXPECT_EQ(hp - gc.iHP, c.total);
  EXPECT_EQ(gc.iGroggy, 0);
  // The scene is wrapped in a std::string because == on two char pointers would compare addresses.
  if (std::string(c.scene) == "09.Act9") {
    EXPECT_EQ(blowHeights, std::set<float>{200});
  }
  // The fight goes on.
  EXPECT_FALSE(gc.bGameStatus);
  EXPECT_TRUE(run.pose() == game::Enemy::kReadyR || run.pose() == game::Enemy::kReadyL) << run.pose();
}

INSTANTIATE_TEST_SUITE_P(Battles, EnemySpecial,
                         testing::Values(SpecialCase{"01.Act1", "AS_Punch2", 40}, SpecialCase{"03.Act3", "AS_Whip", 40},
                                         SpecialCase{"05.Act5", "AS_Punch2", 80}, SpecialCase{"09.Act9", "AS_Knife", 120}),
                         [](const auto& p) { return std::string(p.param.scene).substr(3); });

TEST(EnemySpecialEdges, GameOverWaitsForTheLastBlow) {
  BattleRun run("01.Act1", {.seed = 35});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  gc.iHP = 10;
  // One strike now does both: 32 damage against 10 HP, held at 0 rather than -22, and 75 + 25 =
  // 100 on the gauge.
  gc.iGroggy = 75;
  ASSERT_TRUE(run.Until([&] { return gc.bGroggy; }, 60 * 15));
  EXPECT_EQ(gc.iHP, 0);
  ASSERT_TRUE(run.Until([&] { return run.pose() == game::Enemy::kSkill; }, 60 * 5));
  ASSERT_TRUE(run.Until([&] {
    if (gc.bGroggy) {
      EXPECT_FALSE(gc.bGameStatus);
    }
    return !gc.bGroggy;
  }, 60 * 5));
  // Until returns without a further frame, so the result must be set by the same frame that ends
  // the sequence.
  EXPECT_TRUE(gc.bGameStatus);
  EXPECT_EQ(gc.iHP, 0);
  EXPECT_EQ(run.Music("Music/Gameover"), 1u);
}

// ---------------------------------------------------------------- the princess's skill

TEST(PrincessSkillEdges, AKillingBlowThatFillsTheGaugeStillPlaysTheWholeSkill) {
  BattleRun run("01.Act1", {.seed = 36});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  gc.iEHP = 5;
  gc.iEGroggy = 90;
  ASSERT_TRUE(run.Until([&] {
    run.PlayWell();
    return gc.iEHP == 0;
  }, 300));
  EXPECT_TRUE(gc.bGroggy);
  // Flag 1 means the enemy is the stunned side; it is 0 when the princess is.
  EXPECT_EQ(gc.iGroggyFlag, 1);
  ASSERT_TRUE(run.Until([&] { return gc.bGameStatus; }, 60 * 15));
  EXPECT_FALSE(gc.bGroggy);
  EXPECT_EQ(run.Sounds("AS_FireHand") + run.Sounds("AS_WaterHand"), 6u);
  EXPECT_EQ(run.Sounds("AS_Skill"), 1u);
  EXPECT_EQ(run.Sounds("AS_GroggyFinish"), 1u);
  run.Frames(120);
  EXPECT_EQ(run.Music("Music/Clear"), 1u);
  EXPECT_TRUE(run.Shown("GO_Victory"));
}

}  // namespace
}  // namespace battle_tests
