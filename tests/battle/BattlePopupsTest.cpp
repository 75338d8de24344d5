// The battle's popups: the settings and tutorial openers freeze the fight, the Back
// key goes to the popup that is up or opens the settings, and the first battle of
// the game opens the tutorial by itself once. Also the enemy's poses.

#include "BattleFixture.h"
#include "engine/TweenPlayer.h"

namespace battle_tests {
namespace {

TEST(BattleBack, OpensTheSettingsAndFreezesTheFightUntilTheyHaveClosed) {
  BattleRun run("01.Act1", {.seed = 41});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  run.Frames(30);
  const size_t clicks = run.Sounds("AS_Click");
  run.Press(engine::Key::Back);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_TRUE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  EXPECT_EQ(run.Sounds("AS_Click"), clicks + 1);

  // Frozen: the clock and the enemy's stance stand still; the arrows do nothing.
  const float clock = gc.Sli_PrincessTurn->value();
  const int state = gc.iAttackState, enemyHP = gc.iEHP;
  run.Frames(120);
  run.Press(engine::Key::Right);
  run.Press(engine::Key::Left);
  EXPECT_FLOAT_EQ(gc.Sli_PrincessTurn->value(), clock);
  EXPECT_EQ(gc.iAttackState, state);
  EXPECT_EQ(gc.iEHP, enemyHP);

  // The second Back closes the popup; while it closes Back opens nothing.
  const size_t backs = run.Sounds("AS_Back");
  run.Press(engine::Key::Back);
  EXPECT_EQ(run.Sounds("AS_Back"), backs + 1);
  run.Frames(5);
  run.Press(engine::Key::Back);
  EXPECT_EQ(run.Sounds("AS_Click"), clicks + 1);
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  ASSERT_TRUE(run.Until([&] { return !run.Shown("GO_Setting"); }, 60));
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
  EXPECT_FALSE(run.state().GetShowOptionPopup());
  run.Frames(10);
  EXPECT_LT(gc.Sli_PrincessTurn->value(), clock);
}

// The player left for another app: coming back finds the fight frozen under the
// settings popup, and leaving again while it is up (or the tutorial is) changes
// nothing.
TEST(BattlePause, LeavingTheGameOpensTheSettingsAndLeavingAgainKeepsThem) {
  BattleRun run("01.Act1", {.seed = 41});
  ASSERT_TRUE(run.Begin());
  run.Frames(30);
  run.Press(engine::Key::Pause);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_TRUE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  run.Press(engine::Key::Pause);
  run.Frames(60);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);

  BattleRun tutorial("02.Act2", {.seed = 42});
  ASSERT_TRUE(tutorial.Begin());
  ASSERT_TRUE(tutorial.Tap("OnClickTutorial"));
  tutorial.Press(engine::Key::Pause);
  tutorial.Frames(60);
  EXPECT_TRUE(tutorial.Shown("GO_Tutorial"));
  EXPECT_FALSE(tutorial.Shown("GO_Setting"));
  EXPECT_FLOAT_EQ(tutorial.engine().timeScale(), 0);
}

TEST(BattleBack, WithTheTutorialUpClosesTheTutorialOnly) {
  BattleRun run("02.Act2", {.seed = 42});
  ASSERT_TRUE(run.Begin());
  ASSERT_TRUE(run.Tap("OnClickTutorial"));
  EXPECT_TRUE(run.Shown("GO_Tutorial"));
  EXPECT_TRUE(run.state().GetShowTutorial());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  run.Press(engine::Key::Back);
  ASSERT_TRUE(run.Until([&] { return !run.Shown("GO_Tutorial"); }, 60));
  EXPECT_FALSE(run.Shown("GO_Setting"));
  EXPECT_FALSE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
}

TEST(BattleBack, OnlyTheCloseOfThePopupThatIsUpEndsIt) {
  // Back twice closes the tutorial twice over; the settings opened between the
  // first close's end and the second's must stay up and keep the fight frozen.
  BattleRun run("02.Act2", {.seed = 46});
  ASSERT_TRUE(run.Begin());
  game::GameController& gc = run.gc();
  ASSERT_TRUE(run.Tap("OnClickTutorial"));
  run.Press(engine::Key::Back);
  run.Frames(5);
  run.Press(engine::Key::Back);
  ASSERT_TRUE(run.Until([&] { return !run.Shown("GO_Tutorial"); }, 60));
  ASSERT_TRUE(run.Tap("OnClickSettings"));
  const float clock = gc.Sli_PrincessTurn->value();
  const int hp = gc.iHP, state = gc.iAttackState;
  run.Wait(3);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_TRUE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  EXPECT_FLOAT_EQ(gc.Sli_PrincessTurn->value(), clock);
  EXPECT_EQ(gc.iAttackState, state);
  EXPECT_EQ(gc.iHP, hp);
}

TEST(BattleBack, TheSettingsButtonStillWorksOverTheResult) {
  BattleRun run("01.Act1", {.seed = 43});
  ASSERT_TRUE(run.Begin());
  ASSERT_TRUE(run.Until([&] { return run.Shown("GO_BtnRetry"); }, 60 * 60 * 4));
  ASSERT_TRUE(run.Tap("OnClickSettings"));
  EXPECT_TRUE(run.Shown("GO_Setting"));
}

TEST(FirstBattle, OpensTheTutorialByItselfOnce) {
  BattleRun run("01.Act1", {.firstGame = true, .seed = 44});
  ASSERT_TRUE(run.Begin());
  EXPECT_TRUE(run.Shown("GO_Tutorial"));
  EXPECT_TRUE(run.state().GetShowTutorial());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  EXPECT_FALSE(run.state().GetFirstGame());
  EXPECT_FALSE(run.engine().prefs().GetBool("First", true));

  run.Press(engine::Key::Back);
  ASSERT_TRUE(run.Until([&] { return !run.Shown("GO_Tutorial"); }, 60));
  run.gc().OnClickRetry();
  ASSERT_TRUE(run.Begin());
  EXPECT_FALSE(run.Shown("GO_Tutorial"));
}

TEST(FirstBattle, BackAtTheMomentTheTutorialWouldOpenShowsOnePopupAtATime) {
  // The frame in which the fight begins and the tutorial opens by itself.
  int begin = 0;
  {
    BattleRun first("01.Act1", {.firstGame = true, .seed = 46});
    ASSERT_TRUE(first.Until([&] { return ++begin, !first.gc().bReady; }, 600));
  }
  BattleRun run("01.Act1", {.firstGame = true, .seed = 46});
  run.Frames(begin - 2);
  ASSERT_TRUE(run.gc().bReady);
  run.Press(engine::Key::Back);  // in that very frame
  ASSERT_FALSE(run.gc().bReady);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_FALSE(run.Shown("GO_Tutorial"));
  EXPECT_FALSE(run.state().GetShowTutorial());

  // The tutorial comes once the settings have closed, and time stays frozen
  // until it is closed too.
  run.Press(engine::Key::Back);
  ASSERT_TRUE(run.Until([&] { return !run.Shown("GO_Setting"); }, 60));
  run.Frame();
  EXPECT_TRUE(run.Shown("GO_Tutorial"));
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  const int hp = run.gc().iHP;
  run.Frames(600);
  EXPECT_EQ(run.gc().iHP, hp);
  run.Press(engine::Key::Back);
  ASSERT_TRUE(run.Until([&] { return !run.Shown("GO_Tutorial"); }, 60));
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
}

TEST(FirstBattle, OtherBattlesNeverOpenTheTutorialByThemselves) {
  BattleRun run("02.Act2", {.firstGame = true, .seed = 45});
  ASSERT_TRUE(run.Begin());
  EXPECT_FALSE(run.Shown("GO_Tutorial"));
  EXPECT_TRUE(run.state().GetFirstGame());
}

// ---------------------------------------------------------------- the driver's dump

TEST(BattleDump, NamesTheFightsStateUnderBattle) {
  BattleRun run("05.Act5", {.mode = 2});
  const game::GameController& gc = run.gc();
  EXPECT_EQ(gc.DumpKey(), "battle");
  const std::string json = gc.DumpJson();
  for (const char* field :
       {"\"iAttackState\":0", "\"bAttack\":true", "\"bReady\":true", "\"bGroggy\":false", "\"bGameStatus\":false",
        "\"iHP\":300", "\"iHPMAX\":300", "\"iEHP\":720", "\"iEHPMAX\":720", "\"iEHPIndex\":2", "\"iGroggy\":0",
        "\"iEGroggy\":0", "\"iComboAttack\":0", "\"iCounterAttack\":0", "\"iDifficulty\":5", "\"iLevel\":1",
        "\"iMode\":2", "\"fDelayEnemyShieldTime\":0.5", "\"fDelayEnemyIdleTime\":0.3", "\"fDelayEnemyShield\":",
        "\"fDelayEnemyReadyTime\":", "\"pose\":0"})
    EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
}

// ---------------------------------------------------------------- the enemy's poses

TEST(EnemyPoses, ActingPausesTheIdleMotionAndIdleOrGroggyResumesIt) {
  BattleRun run("03.Act3", {});
  game::Enemy& enemy = *run.gc().E_Enemy;
  ASSERT_NE(enemy.TScale, nullptr);
  ASSERT_NE(enemy.TMove, nullptr);
  EXPECT_EQ(enemy.sPath, "Img_Enemy3/");
  auto moving = [&] { return enemy.TScale->playing() && enemy.TMove->playing(); };
  auto still = [&] { return !enemy.TScale->playing() && !enemy.TMove->playing(); };

  // The battle's first pose leaves the motion alone.
  EXPECT_EQ(enemy.iPrevState, 0);
  EXPECT_TRUE(moving());
  struct Step {
    int pose;
    const char* sprite;
    bool moves;
  };
  const Step steps[] = {{1, "01.readyR", false}, {0, "00.idle", true},  {0, "00.idle", true},
                        {8, "08.damageU", false}, {12, "12.groggy", true}, {5, "05.shield", false},
                        {13, "05.shield", false}, {11, "11.skill", false}, {0, "00.idle", true}};
  for (const Step& step : steps) {
    enemy.SetState(step.pose);
    EXPECT_EQ(enemy.Img_Enemy->sprite->path, std::string("Img_Enemy3/") + step.sprite) << step.pose;
    EXPECT_TRUE(step.moves ? moving() : still()) << step.pose;
  }
  EXPECT_EQ(enemy.iPrevState, 11);
}

}  // namespace
}  // namespace battle_tests
