// Whole fights played frame by frame by the real controllers with a seed: won by a
// player who reacts to every move, lost by one who does nothing.

#include "BattleFixture.h"
#include "engine/Image.h"
#include "game/state/Singleton.h"

namespace battle_tests {
namespace {

// Plays battles from the start sign to the result and on through the buttons of the result screen.
// A win is driven by PlayWell and must store the chapter progress, raised if the chapter was the
// furthest reached, and lead on to the next scene. A loss comes from pressing nothing; Retry must
// then reset the fight, and the menu button must leave it. The limit of 60 x 60 x 4 = 14400 is
// four minutes of single frames at 60 a second.
constexpr int kFightFrames = 60 * 60 * 4;

struct WinCase {
  const char* scene;
  int mode;
  int maxChapterBefore;
  int maxChapterAfter;
  // Ten times the chapter that holds the battle, plus 2: battle 3 lies in chapter 4, so 42, which
  // goes with 04.Ch4.
  int nextStage;
  const char* nextScene;
};

class WonFight : public testing::TestWithParam<WinCase> {};

TEST_P(WonFight, EndsInVictoryRaisesProgressAndNextContinuesTheChapter) {
  const WinCase& c = GetParam();
  BattleRun run(c.scene, {.mode = c.mode, .maxChapter = c.maxChapterBefore, .seed = 7});
  ASSERT_TRUE(run.Begin());
  ASSERT_TRUE(run.Until([&] {
    // PlayWell steps a frame and Until steps one more after it, so a round that goes on takes two
    // frames, and the arrow is pressed in the first of them.
    run.PlayWell();
    return run.gc().bGameStatus;
  }, kFightFrames));

  game::GameController& gc = run.gc();
  EXPECT_EQ(gc.iEHP, 0);
  EXPECT_GT(gc.iHP, 0);
  EXPECT_EQ(run.Music("Music/Clear"), 1u);
  EXPECT_EQ(run.Music("Music/Gameover"), 0u);

  // The overlay darkens, then the banner plays and brings the buttons.
  ASSERT_TRUE(run.Until([&] { return run.Shown("GO_BtnNext"); }, 600));
  EXPECT_TRUE(run.Shown("GO_Victory"));
  EXPECT_FALSE(run.Shown("GO_BtnRetry"));
  EXPECT_TRUE(run.Shown("GO_BtnMainMenu"));
  EXPECT_GE(gc.GO_GameStatus->GetComponent<engine::Image>()->color.a, 0.8f);
  EXPECT_EQ(gc.Txt_Next->text, "Next Chapter");
  EXPECT_EQ(gc.Txt_MainMenu->text, "Main");
  EXPECT_EQ(run.state().GetMaxChapter(), c.maxChapterAfter);
  // The default of -1 makes a key that was never stored fail here, even when the value in memory
  // is right.
  EXPECT_EQ(run.engine().prefs().GetInt("MaxChapter", -1), c.maxChapterAfter);

  ASSERT_TRUE(run.Tap("GO_BtnNext"));
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), c.nextScene);
  EXPECT_EQ(run.state().GetStage(), c.nextStage);
  // Moving on to the next scene must not raise the progress a second time.
  EXPECT_EQ(run.state().GetMaxChapter(), c.maxChapterAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Battles, WonFight,
    testing::Values(WinCase{"01.Act1", 1, 1, 2, 12, "01.Ch1"},      // first win opens chapter 2
                    WinCase{"01.Act1", 2, 9, 9, 12, "01.Ch1"},      // a replay never lowers progress
                    WinCase{"02.Act2", 0, 2, 3, 22, "02.Ch2"},
                    WinCase{"03.Act3", 1, 4, 5, 42, "04.Ch4"},
                    WinCase{"04.Act4", 1, 7, 8, 72, "07.Ch7"},
                    WinCase{"05.Act5", 1, 8, 9, 82, "08.Ch8"},
                    WinCase{"06.Act6", 1, 9, 10, 92, "09.Ch9"},
                    WinCase{"07.Act7", 2, 11, 12, 112, "11.Ch11"},
                    WinCase{"08.Act8", 1, 12, 13, 122, "12.Ch12"},
                    WinCase{"09.Act9", 1, 15, 16, 152, "15.Ch15"},
                    WinCase{"10.Act10", 2, 16, 17, 162, "16.Ch16"}),
    [](const auto& p) { return std::string(p.param.scene).substr(3) + "Mode" + std::to_string(p.param.mode); });

TEST(LostFight, DoingNothingEndsInGameOverAndRetryStartsAfresh) {
  BattleRun run("01.Act1", {.mode = 1, .maxChapter = 1, .language = "Korean", .seed = 3});
  ASSERT_TRUE(run.Begin());
  ASSERT_TRUE(run.Until([&] { return run.gc().bGameStatus; }, kFightFrames));
  game::GameController& gc = run.gc();
  EXPECT_EQ(gc.iHP, 0);
  EXPECT_EQ(run.Music("Music/Gameover"), 1u);
  EXPECT_EQ(run.Music("Music/Clear"), 0u);

  ASSERT_TRUE(run.Until([&] { return run.Shown("GO_BtnRetry"); }, 600));
  EXPECT_TRUE(run.Shown("GO_GameOver"));
  EXPECT_FALSE(run.Shown("GO_BtnNext"));
  EXPECT_EQ(gc.Txt_Retry->text, "다시 하기");
  EXPECT_EQ(gc.Txt_MainMenu->text, "메인 화면");
  EXPECT_EQ(run.state().GetMaxChapter(), 1);

  // Input after the result changes nothing.
  const int enemyHP = gc.iEHP;
  run.Press(engine::Key::Right);
  run.Press(engine::Key::Left);
  run.Frames(30);
  EXPECT_EQ(gc.iEHP, enemyHP);

  ASSERT_TRUE(run.Tap("GO_BtnRetry"));
  EXPECT_EQ(run.engine().scenes().activeName(), "01.Act1");
  // These checks go on using gc, taken before the tap, so they rest on Retry resetting the same
  // controller; a fresh one would leave the reference dangling.
  EXPECT_FALSE(gc.bGameStatus);
  EXPECT_TRUE(gc.bReady);
  EXPECT_TRUE(gc.bAttack);
  EXPECT_EQ(gc.iHP, 350);
  EXPECT_EQ(gc.iEHP, 240);
  EXPECT_EQ(gc.iGroggy, 0);
  EXPECT_EQ(gc.iEGroggy, 0);
  EXPECT_EQ(gc.iAttackState, 0);
  EXPECT_FLOAT_EQ(gc.Sli_PrincessTurn->value(), 1);
  EXPECT_EQ(gc.GO_PunchR->GetComponent<engine::Image>()->sprite->path, "Img_ActionUI/0.RP1");
  for (const char* gone : {"GO_GameStatus", "GO_GameOver", "GO_BtnRetry", "GO_BtnMainMenu"})
    EXPECT_FALSE(run.Shown(gone)) << gone;
  EXPECT_TRUE(run.Shown("GO_Action"));
  // One start of the music belongs to the first fight and the second to the retry.
  EXPECT_EQ(run.Music("Music/Battle1"), 2u);
  // The start sign begins the new fight.
  EXPECT_TRUE(run.Begin());
}

TEST(LostFight, MainMenuLeavesForTheMenu) {
  BattleRun run("02.Act2", {.seed = 5});
  ASSERT_TRUE(run.Begin());
  ASSERT_TRUE(run.Until([&] { return run.Shown("GO_BtnMainMenu"); }, kFightFrames));
  const size_t clicks = run.Sounds("AS_Click");
  ASSERT_TRUE(run.Tap("GO_BtnMainMenu"));
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), "02.Menu");
  // Leaving by this button adds no click sound, so the count from before the tap still holds.
  EXPECT_EQ(run.Sounds("AS_Click"), clicks);
}

}  // namespace
}  // namespace battle_tests
