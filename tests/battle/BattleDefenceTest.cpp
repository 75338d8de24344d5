// The enemy's turn: the defence window, the guard and the counter window, the miss,
// counter uppercuts with their hit chances, and strikes that land.

#include "BattleFixture.h"
#include "engine/Button.h"

namespace battle_tests {
namespace {

// Runs to the enemy's first wind-up.
bool ToFirstStrike(BattleRun& run) {
  return run.Begin() && run.Until([&] { return run.gc().iAttackState == 1 || run.gc().iAttackState == 2; }, 60 * 12);
}

// A strike in state 1 is guarded with Right and one in state 2 with Left; the opposite key lets it
// land.
engine::Key SideOf(int state) { return state == 1 ? engine::Key::Right : engine::Key::Left; }
engine::Key OtherSideOf(int state) { return state == 1 ? engine::Key::Left : engine::Key::Right; }

// Counts frames until the state changes, and gives 0 if the fight was not in that state to begin
// with. Calls in a row therefore check the order of the states as well as their lengths. The cap
// of 600 makes a stuck state fail the comparison instead of hanging the test.
int FramesIn(BattleRun& run, int state) {
  int frames = 0;
  while (run.gc().iAttackState == state && frames < 600) {
    run.Frame();
    ++frames;
  }
  return frames;
}

struct WindowCase {
  const char* scene;
  int mode;
  int readyFrames;    // fDelayEnemyReadyTime
  // At 60 frames a second 0.01 s is 0.6 of a frame, so battle 6, five battles after the first, has
  // 5 x 0.6 = 3 fewer: 27 against 30.
  int counterFrames;  // fDelayAttackTime - 0.01 x battle
  const char* guardSound;
};

class DefenceWindows : public testing::TestWithParam<WindowCase> {};

TEST_P(DefenceWindows, GuardThenCounterWindowThenRecovery) {
  const WindowCase& c = GetParam();
  BattleRun run(c.scene, {.mode = c.mode, .seed = 12});
  ASSERT_TRUE(ToFirstStrike(run));
  game::GameController& gc = run.gc();
  const int side = gc.iAttackState;
  const size_t guardSounds = run.Sounds(c.guardSound);
  // A guard in time takes the enemy from state 1 to 4 or from 2 to 5, then through 10, the counter
  // window, and 9, the recovery.
  run.Press(SideOf(side));
  EXPECT_EQ(gc.iAttackState, side == 1 ? 4 : 5);
  EXPECT_EQ(run.pose(), side == 1 ? game::Enemy::kAttackR : game::Enemy::kAttackL);
  EXPECT_TRUE((side == 1 ? gc.GO_ShieldR : gc.GO_ShieldL)->activeSelf());
  EXPECT_EQ(run.Sounds(c.guardSound), guardSounds + 1);
  EXPECT_NEAR(FramesIn(run, side == 1 ? 4 : 5), 18, 1);  // 0.3 s
  EXPECT_TRUE(run.Shown("GO_CounterAttack"));
  EXPECT_NEAR(FramesIn(run, 10), c.counterFrames, 1);
  EXPECT_FALSE(run.Shown("GO_CounterAttack"));
  EXPECT_NEAR(FramesIn(run, 9), 24, 1);  // 0.4 s
  EXPECT_FALSE(gc.GO_ShieldR->activeSelf());
  EXPECT_FALSE(gc.GO_ShieldL->activeSelf());
  EXPECT_EQ(gc.iHP, gc.iHPMAX);
}

TEST_P(DefenceWindows, AnUndefendedStrikeLandsWhenTheWindUpEnds) {
  const WindowCase& c = GetParam();
  BattleRun run(c.scene, {.mode = c.mode, .seed = 12});
  ASSERT_TRUE(ToFirstStrike(run));
  // The state is read once, before the count starts, so this waits for whichever side the seed
  // chose.
  EXPECT_NEAR(FramesIn(run, run.gc().iAttackState), c.readyFrames, 1);
  EXPECT_EQ(run.gc().iAttackState, 7);
  EXPECT_LT(run.gc().iHP, run.gc().iHPMAX);
}

INSTANTIATE_TEST_SUITE_P(Battles, DefenceWindows,
                         testing::Values(WindowCase{"01.Act1", 1, 71, 30, "AS_ShieldSteel"},
                                         WindowCase{"06.Act6", 0, 86, 27, "AS_Bomb"},
                                         WindowCase{"10.Act10", 2, 46, 24, "AS_Shield"}),
                         [](const auto& p) { return std::string(p.param.scene).substr(3) + "Mode" + std::to_string(p.param.mode); });

TEST(Defence, TheWrongSideLetsTheStrikeLandAtOnce) {
  BattleRun run("01.Act1", {.seed = 13});
  ASSERT_TRUE(ToFirstStrike(run));
  game::GameController& gc = run.gc();
  const int side = gc.iAttackState;
  run.Press(OtherSideOf(side));
  EXPECT_EQ(gc.iAttackState, 7);
  EXPECT_EQ(run.pose(), side == 1 ? game::Enemy::kAttackR : game::Enemy::kAttackL);
  // Battle 1 on Normal takes 30 + 2 x 1 = 32. iHP drops at once and in full, while the slider lags
  // behind it.
  EXPECT_EQ(gc.iHP, 350 - 32);
  EXPECT_EQ(gc.iGroggy, 25);
  EXPECT_EQ(run.Count("vibrate"), 1u);
  EXPECT_TRUE(run.Shown("GO_Damaged"));
  // The right side now is too late.
  run.Press(SideOf(side));
  EXPECT_EQ(gc.iAttackState, 7);
  EXPECT_FALSE(gc.GO_ShieldR->activeSelf() || gc.GO_ShieldL->activeSelf());
  // The bar runs down to the new value; the flash hides itself.
  EXPECT_GT(gc.Sli_HP->value(), 318.0f);
  run.Frames(40);
  EXPECT_FLOAT_EQ(gc.Sli_HP->value(), 318.0f);
  EXPECT_FALSE(run.Shown("GO_Damaged"));
  EXPECT_EQ(gc.iHP, 318);
}

// The battle buttons act as the finger lands: a guard pressed late in the wind-up
// and held for 300 ms is up at once, and the strike meets it; a counter uppercut
// is one press as well, and a finger that slides off the button still guarded.
TEST(Defence, AHeldPressGuardsAtOnceAndItsReleaseChangesNothing) {
  BattleRun run("01.Act1", {.mode = 1, .seed = 12});
  ASSERT_TRUE(ToFirstStrike(run));
  game::GameController& gc = run.gc();
  const int side = gc.iAttackState;
  run.Frames(71 - 12);  // twelve frames before the strike lands
  ASSERT_EQ(gc.iAttackState, side);
  const engine::Vec3 button = run.Find(side == 1 ? "GO_HUD/OnClickRightButton" : "GO_HUD/OnClickLeftButton")->WorldPosition();
  run.engine().QueuePointer({engine::PointerEvent::Down, {button.x, button.y}});
  run.Frame();
  EXPECT_EQ(gc.iAttackState, side == 1 ? 4 : 5) << "guarded on the press";
  run.Frames(18);
  run.engine().QueuePointer({engine::PointerEvent::Up, {button.x + 80, button.y + 80}});
  run.Frame();
  EXPECT_EQ(gc.iHP, gc.iHPMAX) << "the strike met the guard";
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 10; }, 60));
  const engine::Vec3 up = gc.GO_ButtonUp->WorldPosition();
  run.engine().QueuePointer({engine::PointerEvent::Down, {up.x, up.y}});
  run.Frame();
  EXPECT_EQ(gc.iAttackState, 11) << "the counter went on the press";
  run.engine().QueuePointer({engine::PointerEvent::Up, {up.x, up.y}});
  run.Frame();
  EXPECT_EQ(run.Count("tap"), 2u) << "one tap a press";
}

TEST(Defence, NoVibrationWhenItIsSwitchedOff) {
  BattleRun run("01.Act1", {.seed = 13});
  run.state().SetVibration(false);
  ASSERT_TRUE(ToFirstStrike(run));
  run.Press(OtherSideOf(run.gc().iAttackState));
  // The strike must still land, or a count of zero would prove nothing about the setting.
  EXPECT_EQ(run.gc().iAttackState, 7);
  EXPECT_EQ(run.Count("vibrate"), 0u);
}

TEST(Defence, UpBeforeTheWindowIsAMissAndLocksTheButtonForHalfASecond) {
  BattleRun run("01.Act1", {.seed = 14});
  ASSERT_TRUE(ToFirstStrike(run));
  game::GameController& gc = run.gc();
  run.Press(SideOf(gc.iAttackState));
  // A chain is planted so that the miss has something to clear.
  gc.iCounterAttack = 3;
  run.Press(engine::Key::Up);
  EXPECT_EQ(run.Sounds("AS_MissPunch"), 1u);
  EXPECT_TRUE(run.Shown("GO_Miss"));
  EXPECT_EQ(gc.iCounterAttack, 0);
  const auto* up = gc.GO_ButtonUp->GetComponent<engine::Button>();
  EXPECT_FALSE(up->interactable);
  // Locked: the window opens, but Up does nothing until the half second is over.
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 10; }, 30));
  run.Press(engine::Key::Up);
  EXPECT_EQ(gc.iAttackState, 10);
  EXPECT_EQ(run.Sounds("AS_MissPunch"), 1u);
  // The guard lasts 18 frames and the lock 30, so the lock runs about 12 frames into the window.
  // The window's 30 frames leave about 18 in which Up works again.
  ASSERT_TRUE(run.Until([&] { return up->interactable; }, 30));
  run.Press(engine::Key::Up);
  EXPECT_EQ(gc.iAttackState, 11);
}

TEST(Defence, ALandedCounterHurtsTheEnemyAndClearsThePrincessHead) {
  BattleRun run("01.Act1", {.seed = 15});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  bool landed = false;
  // A counter lands in battle 1 with a chance of 0.60, so the exchange is repeated, up to 30
  // times, until one does.
  for (int exchange = 0; exchange < 30 && !landed; ++exchange) {
    ASSERT_TRUE(run.Until([&] {
      // Holding bAttack false keeps it the enemy's turn, and empty gauges keep a groggy sequence
      // from cutting in.
      gc.bAttack = false;
      gc.iGroggy = gc.iEGroggy = 0;
      run.PlayWell();
      return gc.iAttackState == 10;
    }, 600));
    gc.iGroggy = 50;
    gc.iCounterAttack = 0;
    const int enemyHP = gc.iEHP;
    run.Press(engine::Key::Up);
    ASSERT_EQ(gc.iAttackState, 11);
    ASSERT_TRUE(run.Until([&] { return run.pose() == game::Enemy::kDamageU || run.pose() == game::Enemy::kShield; }, 5));
    if (run.pose() != game::Enemy::kDamageU) continue;
    landed = true;
    ASSERT_TRUE(run.Until([&] { return gc.iEHP != enemyHP; }, 60));
    // In whole numbers 240 / 100 drops to 2, so the hit takes 7.
    EXPECT_EQ(enemyHP - gc.iEHP, 5 + 240 * 1 / 100);  // a chain of one
    EXPECT_EQ(gc.iGroggy, 50 - 1 - 10);
    EXPECT_EQ(gc.iCounterAttack, 0);
  }
  EXPECT_TRUE(landed);
}

TEST(Defence, ACounterChainStopsAtNinetyNine) {
  BattleRun run("01.Act1", {.seed = 16});
  ASSERT_TRUE(ToFirstStrike(run));
  game::GameController& gc = run.gc();
  run.Press(SideOf(gc.iAttackState));
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 10; }, 30));
  gc.iCounterAttack = 99;
  gc.bAttack = false;
  run.Press(engine::Key::Up);
  EXPECT_EQ(gc.iAttackState, 11);
  EXPECT_EQ(gc.iCounterAttack, 99);
  // At the cap the uppercut is still thrown, but the chain does not grow and its effect does not
  // start.
  EXPECT_EQ(gc.RunningRoutines("ComboEffect"), 0);
}

// Counter uppercuts land with the battle's chance; a blocked one is answered by
// the enemy's own counter with the rest of it.
struct ChanceCase {
  const char* scene;
  // This is a share of all uppercuts, while answered is a share of the blocked ones. In battle 1,
  // 300 throws give about 180 hits and 120 blocks, of which 0.40, about 48, are answered.
  double lands;
  double answered;
};

class CounterChances : public testing::TestWithParam<ChanceCase> {};

TEST_P(CounterChances, FollowTheBattle) {
  BattleRun run(GetParam().scene, {.seed = 17});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  gc.iEHP = gc.iHP = 1 << 24;  // an endless fight
  int thrown = 0, landed = 0, blocked = 0, answered = 0;
  for (int frame = 0; thrown < 300 && frame < 60 * 60 * 60; ++frame) {
    gc.iGroggy = gc.iEGroggy = 0;  // no groggy sequence in between
    // PlayWell does the punching and guarding that lead to a window. The test throws the counter
    // itself, as it must read the pose right after the press to count it.
    if (gc.iAttackState != 10 || gc.bAttack) {
      run.PlayWell();
      continue;
    }
    run.Press(engine::Key::Up);
    ++thrown;
    if (run.pose() == game::Enemy::kDamageU) {
      ++landed;
    } else if (run.pose() == game::Enemy::kShield) {
      ++blocked;
      // An answer lengthens the chain the uppercut started; no answer ends it.
      ASSERT_TRUE(run.Until([&] { return gc.iAttackState != 11; }, 60));
      // The uppercut makes the chain 1 and the enemy's answer makes it 2, so a chain of 2 or more
      // once state 11 is over marks an answer.
      answered += gc.iCounterAttack >= 2;
    }
  }
  ASSERT_EQ(thrown, 300);
  EXPECT_EQ(landed + blocked, thrown);
  // Over 300 throws at 0.60 one standard deviation is about 0.028, so 0.07 leaves room for chance.
  EXPECT_NEAR(landed / 300.0, GetParam().lands, 0.07);
  EXPECT_NEAR(answered / static_cast<double>(blocked), GetParam().answered, 0.08);
}

INSTANTIATE_TEST_SUITE_P(Battles, CounterChances,
                         testing::Values(ChanceCase{"01.Act1", 0.60, 0.40}, ChanceCase{"10.Act10", 0.20, 0.80}),
                         [](const auto& p) { return std::string(p.param.scene).substr(3); });

// A mode that no button sets (a damaged preference file) plays as Normal, and the
// enemy's guard is rolled with Normal's chances.
TEST(Defence, AModeOutOfRangePlaysAsNormal) {
  BattleRun run("01.Act1", {.mode = 2147483647});
  game::GameController& gc = run.gc();
  // Checked before the fight begins: the stored mode must already have been replaced while the
  // scene loaded.
  EXPECT_EQ(gc.iMode, 1);
  EXPECT_EQ(gc.iHPMAX, 350) << "the princess has the HP of Normal";
  ASSERT_TRUE(run.Begin());
  ASSERT_TRUE(run.Until([&] { return gc.iAttackState == 13 || gc.iAttackState == 14 || gc.iAttackState == 15; }))
      << "the enemy's first guard never came";
}

}  // namespace
}  // namespace battle_tests
