// How a Part 1 segment hands over: at its end and on Skip, with the progress
// rules; and the Back key of a story scene.

#include <gtest/gtest.h>

#include "StoryRun.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "game/battle/GameController.h"

namespace {

using story_test::FixtureAssets;
using story_test::Line;
using story_test::Script;
using story_test::StoryRun;
using story_test::WithAssets;

// One row of the hand-over table: the state going in, then the progress, stage and scene expected
// coming out. `tag` must be the marker tag the stage searches the script for, or no segment is
// found.
struct HandOver {
  int stage;
  const char* tag;
  const char* scene;
  int maxBefore;
  int maxAfter;
  int stageAfter;
  const char* next;  // the scene loaded (a battle behind the loading screen)
  bool battle = false;
  // The ending the state should hold afterwards; -1 means the row leads to no ending and the check
  // is left out.
  int ending = -1;
};

// Test names must be unique within the suite, and the stage alone is not: stage 31 appears three
// times, told apart as stage31_max3, stage31_max2 and stage31_max4.
std::string Name(const HandOver& h) {
  return "stage" + std::to_string(h.stage) + "_max" + std::to_string(h.maxBefore);
}

// Progress goes up only when the highest chapter equals the one being finished: leaving stage 31
// turns 3 into 4, while 2 and 4 stay as they are. Rows that go to a battle keep their stage code,
// since the chapter is not over yet.
const HandOver kHandOvers[] = {
    {0, "prologue", "00.Prologue", 0, 1, 11, "01.Ch1"},
    {0, "prologue", "00.Prologue", 5, 5, 11, "01.Ch1"},
    {11, "ch1_1", "01.Ch1", 1, 1, 11, "01.Act1", true},
    {12, "ch1_2", "01.Ch1", 2, 2, 21, "02.Ch2"},
    {21, "ch2_1", "02.Ch2", 2, 2, 21, "02.Act2", true},
    {22, "ch2_2", "02.Ch2", 3, 3, 31, "03.Ch3"},
    {31, "ch3_1", "03.Ch3", 3, 4, 41, "04.Ch4"},
    {31, "ch3_1", "03.Ch3", 2, 2, 41, "04.Ch4"},
    {31, "ch3_1", "03.Ch3", 4, 4, 41, "04.Ch4"},
    {41, "ch4_1", "04.Ch4", 4, 4, 41, "03.Act3", true},
    {42, "ch4_2", "04.Ch4", 5, 5, 51, "05.Ch5"},
    {51, "ch5_1", "05.Ch5", 5, 6, 61, "06.Ch6"},
    {51, "ch5_1", "05.Ch5", 7, 7, 61, "06.Ch6"},
    {61, "ch6_1", "06.Ch6", 6, 7, 71, "07.Ch7"},
    {71, "ch7_1", "07.Ch7", 7, 7, 71, "04.Act4", true},
    {72, "ch7_2", "07.Ch7", 8, 8, 72, "03.End", false, 0},
};

// The bool chooses the way out: false taps past the last line, true uses Skip. Both must leave the
// same state behind.
class HandOverTest : public ::testing::TestWithParam<std::tuple<HandOver, bool>> {};

TEST_P(HandOverTest, LeavesForTheNextSceneWithTheProgressRules) {
  const auto& [h, bySkip] = GetParam();
  FixtureAssets assets(Script(6, {{0, {h.tag, "[start]"}}, {1, {"Sima", "Only line."}}, {2, {h.tag, "[end]"}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(h.stage, h.scene, h.maxBefore);
  // Cleared first so that ending 0 in the last row can only have been set by the hand-over itself.
  run.state().SetEnd(-1);
  // Taps are kept away while a title card is up, so it has to go first. Stages 12, 22, 42 and 72
  // do without this step and only wait for the cursor.
  if (h.stage % 10 != 2) run.PassTitleCard();
  ASSERT_TRUE(run.WaitReady());
  if (bySkip) {
    run.story().OnClickLog();  // Skip works with the log open too
    ASSERT_TRUE(run.Tap("OnClickSkip"));
  } else {
    run.TapScreen();
  }
  // Enter empties the recorder just before the scene loads, so a stop left over from earlier
  // cannot satisfy this.
  EXPECT_GE(run.Count("music", "\"stop\""), 1u);
  EXPECT_EQ(run.state().GetMaxChapter(), h.maxAfter);
  EXPECT_EQ(run.state().GetStage(), h.stageAfter);
  if (h.ending >= 0) {
    EXPECT_EQ(run.state().GetEnd(), h.ending);
  }
  // A battle needs several frames to come up from the loading screen; any other scene is active
  // after one.
  if (h.battle) {
    EXPECT_TRUE(run.Shown("GO_Loading"));
    run.Frames(10);
  } else {
    run.Frame();
  }
  EXPECT_EQ(run.engine().scenes().activeName(), h.next);
  // Checked again because the scene just loaded must not change the stage it was handed.
  EXPECT_EQ(run.state().GetStage(), h.stageAfter);
}

// Each row runs twice, giving names such as stage0_max5_end and stage0_max5_skip.
INSTANTIATE_TEST_SUITE_P(Part1, HandOverTest, ::testing::Combine(::testing::ValuesIn(kHandOvers), ::testing::Bool()),
                         [](const auto& p) {
                           return Name(std::get<0>(p.param)) + (std::get<1>(p.param) ? "_skip" : "_end");
                         });

TEST(Skip, AFadeOutOnItsWayDoesNotLowerTheNextScenesTrack) {
  // The chapter's own script: Skip right after the cue that fades the music out.
  struct Case {
    int stage;
    const char* scene;
    int fadeLine;
    const char* next;
    const char* track;
  } cases[] = {{61, "06.Ch6", 805, "07.Ch7", "Music/Story3"}, {71, "07.Ch7", 854, "04.Act4", "Music/Battle4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    StoryRun run;
    // The chapter number is the stage code without its last digit: 61 gives 6.
    run.Enter(c.stage, c.scene, c.stage / 10);
    run.state().SetFirstGame(false);
    // A known volume to compare with at the end: a fade still running on the shared source would
    // pull it below 0.8.
    run.state().SetMusicVolume(0.8f);
    run.PassTitleCard();
    // TapTo returns as soon as the cursor reaches the line, without waiting for its cue, so the
    // fade is still under way when Skip is tapped.
    run.TapTo(c.fadeLine);
    ASSERT_TRUE(run.Tap("OnClickSkip"));
    run.Wait(4);  // the new scene's title card or the battle's start sign
    ASSERT_EQ(run.engine().scenes().activeName(), c.next);
    auto* music = run.Find("Singleton")->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(music->clip);
    EXPECT_EQ(music->clip->path, c.track);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    // The old scene's stop must come before the new track starts; as the last music event it would
    // mean silence.
    EXPECT_EQ(run.LastOf("music").find("\"stop\""), std::string::npos) << run.LastOf("music");
  }
}

TEST(SegmentEnd, EveryFurtherTapRepeatsTheEnd) {
  FixtureAssets assets(Script(6, {{0, {"ch3_1", "[start]"}}, {2, {"ch3_1", "[end]"}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(31, "03.Ch3", 3);
  run.PassTitleCard();
  // Called directly, with no frame between, so the scene change has not happened yet and the same
  // controller gets both taps. The cursor goes from 1 to 2 to 3.
  run.story().OnClickScreen();
  run.story().OnClickScreen();
  EXPECT_EQ(run.story().iCurrentIndex, 3);
  EXPECT_EQ(run.state().GetMaxChapter(), 4);  // raised once: 4 is not 3
  EXPECT_EQ(run.state().GetStage(), 41);
}

TEST(SegmentEnd, CueLinesPastTheEndNeverRun) {
  // The Prologue's script ends before line 4, where Sima would enter.
  FixtureAssets assets(Script(12, {{0, {"prologue", "[start]"}}, {3, {"prologue", "[end]"}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  for (int i = 0; i < 3; ++i) run.story().OnClickScreen();
  EXPECT_EQ(run.story().iCurrentIndex, 4);
  EXPECT_FALSE(run.Shown("GO_Sima"));
  // Her entrance would hold the cursor, so a free cursor also shows that the cue did not run.
  EXPECT_TRUE(run.story().bLoadEnd);
}

TEST(SegmentEnd, StageOfAnotherPartGetsNoCuesNoEndAndSkipOnlyClicks) {
  FixtureAssets assets(Script(6, {}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(81, "01.Ch1", 9);
  run.PassTitleCard();
  run.TapScreen();
  run.TapScreen();
  // Without markers the cursor starts at 0, and two taps still move it on.
  EXPECT_EQ(run.story().iCurrentIndex, 2);
  run.story().OnClickSkip();
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), "01.Ch1");
  EXPECT_EQ(run.state().GetStage(), 81);
}

// A tap on `path` whose release comes in the same frame as `key`.
void TapWithKey(StoryRun& run, const std::string& path, engine::Key key) {
  const engine::Vec3 at = run.Find(path)->WorldPosition();
  run.engine().QueuePointer({engine::PointerEvent::Down, {at.x, at.y}});
  // The press gets a frame of its own, so that the release and the key are then handled together
  // in the next one.
  run.Frame();
  run.engine().QueuePointer({engine::PointerEvent::Up, {at.x, at.y}});
  run.engine().QueueKey(key);
  run.Frame();
}

TEST(BackKey, InTheFrameThatLeavesForABattleOpensNothingAndTheBattleRuns) {
  // Skip, or the last tap of a segment that ends in a battle, and Back together:
  // the scene is on its way out, so no popup may freeze the battle that follows.
  for (const char* leave : {"OnClickSkip", "OnClickScreen"}) {
    SCOPED_TRACE(leave);
    FixtureAssets assets(Script(6, {{0, {"ch1_1", "[start]"}}, {1, {"Sima", "Only line."}}, {2, {"ch1_1", "[end]"}}}), "");
    StoryRun run(WithAssets(assets.dir()));
    run.Enter(11, "01.Ch1", 1);
    run.state().SetFirstGame(false);
    run.PassTitleCard();
    ASSERT_TRUE(run.WaitReady());
    TapWithKey(run, leave, engine::Key::Back);
    EXPECT_TRUE(run.Shown("GO_Loading"));
    EXPECT_FALSE(run.Shown("GO_Setting"));
    EXPECT_FALSE(run.state().GetShowOptionPopup());
    // The settings popup stops time by setting the scale to 0, so 1 confirms that it never opened.
    EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);

    run.Frames(10);
    ASSERT_EQ(run.engine().scenes().activeName(), "01.Act1");
    auto& battle = *run.Find("GameController")->GetComponent<game::GameController>();
    // The punch and the turn clock are tested only once the battle has begun; the limit of 600
    // frames keeps a stuck battle from hanging the test.
    for (int i = 0; i < 600 && battle.bReady; ++i) run.Frame();
    ASSERT_FALSE(battle.bReady) << "the battle never began";
    const float clock = battle.Sli_PrincessTurn->value();
    run.Frames(10);
    // The turn slider runs down with game time, so a frozen battle would leave it where it was.
    EXPECT_LT(battle.Sli_PrincessTurn->value(), clock);
    const size_t sounds = run.Count("sound");
    run.Press(engine::Key::Right);
    EXPECT_GT(run.Count("sound"), sounds) << "the punch did not answer";
  }
}

// The player left for another app: the story waits under its settings popup.
TEST(PauseKey, OpensTheSettingsAndLeavingAgainKeepsThem) {
  FixtureAssets assets(Script(6, {{0, {"prologue", "[start]"}}, {4, {"prologue", "[end]"}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.Press(engine::Key::Pause);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  // Unlike Back, a second Pause must not close the popup. The wait that follows outlasts the
  // closing animation, so a popup on its way out would be gone by the check.
  run.Press(engine::Key::Pause);
  run.Wait(0.6f);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_TRUE(run.state().GetShowOptionPopup());
}

TEST(BackKey, OpensTheSettingsOnceAndLeavesTheLogOpen) {
  FixtureAssets assets(Script(6, {{0, {"prologue", "[start]"}}, {4, {"prologue", "[end]"}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.story().OnClickLog();
  run.Press(engine::Key::Back);
  EXPECT_TRUE(run.Shown("GO_Setting"));
  EXPECT_TRUE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 0);
  EXPECT_TRUE(run.story().bLog);
  // Counted after the popup has opened, so the comparison at the end covers only the closing
  // press.
  const size_t clicks = run.Count("sound", "AS_Click");

  // The popup owns the key now: the second press closes it, nothing reopens it.
  run.Press(engine::Key::Back);
  run.Wait(0.6f);
  EXPECT_FALSE(run.Shown("GO_Setting"));
  EXPECT_FALSE(run.state().GetShowOptionPopup());
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
  EXPECT_EQ(run.Count("sound", "AS_Click"), clicks);
}

TEST(BackKey, SettingsFreezeTheStageUntilTheyAreClosed) {
  FixtureAssets assets(Script(90, {{0, {"prologue", "[start]"}}, {87, {"prologue", "[end]"}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(4);  // Sima's entrance holds the cursor
  run.Press(engine::Key::Back);
  run.Wait(3);
  EXPECT_FALSE(run.story().bLoadEnd);  // the entrance stands still under the popup
  // Either close button will do; the second is tried only if the first could not be tapped.
  ASSERT_TRUE(run.Tap("GO_Setting/GO_Close2") || run.Tap("GO_Setting/GO_Close"));
  run.Wait(0.5f);
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
  // With time running again the entrance finishes and releases the cursor, so the popup only
  // paused it.
  EXPECT_TRUE(run.WaitReady());
}

}  // namespace
