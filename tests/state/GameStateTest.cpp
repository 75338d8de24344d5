// The game state: its first start, what it reads back from the preference store,
// the one-instance rule across scene loads, the screen test and the progress rules.

#include <gtest/gtest.h>

#include "game/state/Catalogue.h"
#include "support/Files.h"
#include "support/Game.h"

namespace {

using testing_support::GameRun;

TEST(GameState, FirstStartUsesDefaultsAndWritesNothing) {
  GameRun run;
  run.Load("01.Intro");
  run.Frame();
  const game::Singleton& s = run.state();
  EXPECT_FLOAT_EQ(s.GetSoundVolume(), 1);
  EXPECT_FLOAT_EQ(s.GetMusicVolume(), 1);
  EXPECT_TRUE(s.GetVibration());
  EXPECT_EQ(s.GetMode(), 1);
  EXPECT_EQ(s.GetMaxChapter(), 0);
  EXPECT_TRUE(s.bFirstGame);
  EXPECT_FALSE(s.GetShowOptionPopup());
  EXPECT_EQ(run.Count("save"), 0u);
}

TEST(GameState, ReadsWhatAnEarlierRunSaved) {
  const test_files::ScratchFolder scratch("brawnelle-state-test");
  const std::string folder = scratch.path();
  {
    GameRun first({.prefsDir = folder});
    first.Load("01.Intro");
    first.Frame();
    first.state().SetMusicVolume(0.25f);
    first.state().SetMode(2);
    first.state().SetMaxChapter(9);
    first.engine().prefs().Save();
  }
  GameRun second({.prefsDir = folder});
  second.Load("01.Intro");
  second.Frame();
  EXPECT_FLOAT_EQ(second.state().GetMusicVolume(), 0.25f);
  EXPECT_EQ(second.state().GetMode(), 2);
  EXPECT_EQ(second.state().GetMaxChapter(), 9);
}

// A preference file damaged or edited by hand: values the game cannot use read as
// their defaults or the nearest value it can, and the lines of a file saved with
// other line ends or a byte-order mark still read.
TEST(GameState, StoredValuesOutOfTheirRangeReadAsUsableOnes) {
  struct Case {
    const char* name;
    std::string stored;
    float soundVolume, musicVolume;
    int mode, maxChapter;
  } cases[] = {
      {"mode far out of range", "Mode\tint\t2147483647\n", 1, 1, 1, 0},
      {"negative mode", "Mode\tint\t-1\n", 1, 1, 1, 0},
      {"mode three", "Mode\tint\t3\n", 1, 1, 1, 0},
      {"chapter past the epilogue", "MaxChapter\tint\t2147483647\n", 1, 1, 1, 19},
      {"negative chapter", "MaxChapter\tint\t-5\n", 1, 1, 1, 0},
      {"volumes outside 0 to 1", "SoundVolume\tfloat\t1.5\nMusicVolume\tfloat\t-0.25\n", 1, 0, 1, 0},
      {"non-finite volumes", "SoundVolume\tfloat\tinf\nMusicVolume\tfloat\tnan\n", 1, 1, 1, 0},
      {"volume too large for a float", "SoundVolume\tfloat\t1e999\n", 1, 1, 1, 0},
      {"values in range", "SoundVolume\tfloat\t0.3\nMusicVolume\tfloat\t0\nMode\tint\t2\nMaxChapter\tint\t19\n",
       0.3f, 0, 2, 19},
      {"line ends of another system", "SoundVolume\tfloat\t0.3\r\nMode\tint\t0\r\nMaxChapter\tint\t7\r\n", 0.3f, 1, 0, 7},
      {"byte-order mark", "\xEF\xBB\xBFMode\tint\t2\nMaxChapter\tint\t4\n", 1, 1, 2, 4},
  };
  for (const Case& c : cases) {
    const test_files::ScratchFolder folder("brawnelle-state-range");
    ASSERT_TRUE(test_files::Write(folder / "prefs.txt", c.stored));
    GameRun run({.prefsDir = folder.path()});
    run.Load("01.Intro");
    run.Frame();
    const game::Singleton& s = run.state();
    EXPECT_FLOAT_EQ(s.GetSoundVolume(), c.soundVolume) << c.name;
    EXPECT_FLOAT_EQ(s.GetMusicVolume(), c.musicVolume) << c.name;
    EXPECT_EQ(s.GetMode(), c.mode) << c.name;
    EXPECT_EQ(s.GetMaxChapter(), c.maxChapter) << c.name;
  }
}

TEST(GameState, OneInstanceSurvivesEverySceneLoad) {
  GameRun run;
  run.Load("01.Intro");
  run.Frame();
  game::Singleton* first = game::Singleton::instance;
  first->SetStage(42);
  // The intro again makes a second game state, which must give way to the first.
  run.Load("01.Intro");
  run.Frames(2);
  run.Load("03.End");
  run.Frames(2);
  EXPECT_EQ(game::Singleton::instance, first);
  EXPECT_EQ(run.state().GetStage(), 42);
  std::vector<engine::Behaviour*> all;
  run.engine().CollectBehaviours(all);
  int states = 0;
  for (engine::Behaviour* b : all) states += dynamic_cast<game::Singleton*>(b) != nullptr;
  EXPECT_EQ(states, 1);
}

TEST(GameState, ANewSceneStartsWithNoPopupUpAndTimeRunning) {
  // The popups of the old scene went with it; flags and a frozen clock they left
  // behind would freeze the new scene and route its Back key to nothing.
  GameRun run;
  run.ToMenu();
  game::Singleton& s = run.state();
  for (auto set : {&game::Singleton::SetShowOptionPopup, &game::Singleton::SetShowListPopup1,
                   &game::Singleton::SetShowListPopup2, &game::Singleton::SetShowListPopup3,
                   &game::Singleton::SetShowTutorial, &game::Singleton::SetShowReview})
    (s.*set)(true);
  run.engine().SetTimeScale(0);
  run.Load("02.Menu");
  run.Frame();
  EXPECT_FLOAT_EQ(run.engine().timeScale(), 1);
  EXPECT_FALSE(s.GetShowOptionPopup() || s.GetShowListPopup1() || s.GetShowListPopup2() || s.GetShowListPopup3() ||
               s.GetShowTutorial() || s.GetShowReview());

  // The menu answers: a chapter list opens, and Back closes it.
  run.Wait(2);
  ASSERT_TRUE(run.Tap("OnClickPart1"));
  run.Press(engine::Key::Back);
  run.Wait(0.5f);
  EXPECT_FALSE(run.Shown("GO_ListPart1"));
  EXPECT_FALSE(run.engine().quitRequested());
}

TEST(GameState, DisplayRateOnlyForTwoByThreeScreens) {
  struct Case {
    int width, height, rate;
  } cases[] = {{640, 960, 1}, {1080, 1920, 0}, {1536, 2048, 0}, {1080, 1620, 1}, {661, 1000, 1}, {650, 1000, 0}, {100, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(game::Singleton::DisplayRateFor(c.width, c.height), c.rate) << c.width << "x" << c.height;
}

TEST(GameState, HighestChapterIsRaisedOnlyFromItsListedValueAndNeverLowered) {
  GameRun run;
  run.Load("01.Intro");
  run.Frame();
  game::Singleton& s = run.state();
  s.SetMaxChapter(3);
  game::RaiseAtSegmentEnd(s, 2);  // replaying an earlier chapter
  EXPECT_EQ(s.GetMaxChapter(), 3);
  game::RaiseAtSegmentEnd(s, 3);
  EXPECT_EQ(s.GetMaxChapter(), 4);
}

TEST(GameState, AVictoryWritesItsChapterUnlessProgressIsAlreadyBeyondIt) {
  GameRun run;
  run.Load("01.Intro");
  run.Frame();
  game::Singleton& s = run.state();
  const game::BattleInfo* battle = game::BattleByNumber(1);  // opens chapter 2
  ASSERT_NE(battle, nullptr);
  struct Case {
    int before;
    int after;
    bool written;
  } cases[] = {{1, 2, true}, {2, 2, true}, {12, 12, false}};
  for (const Case& c : cases) {
    s.SetMaxChapter(c.before);
    const size_t writes = run.Count("pref", "MaxChapter");
    game::RaiseAtVictory(s, *battle);
    EXPECT_EQ(s.GetMaxChapter(), c.after) << c.before;
    EXPECT_EQ(run.Count("pref", "MaxChapter") - writes, c.written ? 1u : 0u) << c.before;
  }
}

TEST(Catalogue, ChaptersMapToTheirScenesAndFirstStages) {
  struct Case {
    int chapter;
    const char* scene;
    int stage;
  } cases[] = {{0, "00.Prologue", 0}, {1, "01.Ch1", 11}, {7, "07.Ch7", 71}, {13, "13.Ch13", 131}, {19, "19.Epilogue", 191}};
  for (const Case& c : cases) {
    EXPECT_EQ(game::SceneOfChapter(c.chapter), c.scene);
    EXPECT_EQ(game::FirstStageOfChapter(c.chapter), c.stage);
  }
  // Every stage that leads to a battle leads to a battle scene that exists.
  for (const game::BattleInfo& battle : game::Battles()) EXPECT_EQ(game::BattleFromStage(battle.fromStage), &battle);
}

}  // namespace
