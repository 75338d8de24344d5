// The music director's track choices and fades, and the sound bank.

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "game/audio/SoundsController.h"
#include "support/Game.h"

namespace {

using testing_support::GameRun;

// The music plays from a component on the object named Singleton, not from the loaded scene's own
// objects. The lookup is dereferenced unchecked, so a scene must be loaded before the first call.
engine::AudioSource& Music(GameRun& run) {
  return *run.Find("Singleton")->GetComponent<engine::AudioSource>();
}

// An empty string stands for a source without a clip, so a comparison with a track name fails
// instead of dereferencing null.
std::string ClipOf(GameRun& run) {
  const auto& clip = Music(run).clip;
  return clip ? clip->path : std::string();
}

TEST(MusicDirector, SceneTrackFollowsTheOrderOfItsTests) {
  struct Case {
    const char* scene;
    int stage;
    const char* track;
  } cases[] = {
      {"02.Menu", 0, "Music/Menu"},           {"00.Prologue", 0, "Music/Prologue"},
      {"19.Epilogue", 191, "Music/Epilogue"}, {"03.End", 0, "Music/End"},
      {"02.Ch2", 21, "Music/Mystery"},        {"02.Ch2", 22, "Music/Mystery"},
      {"03.Ch3", 31, "Music/Story2"},         {"06.Ch6", 61, "Music/Story2"},
      {"14.Ch14", 141, "Music/Story2"},       {"17.Ch17", 171, "Music/Story3"},
      {"04.Ch4", 41, "Music/Story"},          {"04.Ch4", 42, "Music/Story"},
      {"15.Ch15", 152, "Music/Story"},
  };
  for (const Case& c : cases) {
    // A fresh run for each row, so a track left over from the row before cannot satisfy the check.
    GameRun run;
    run.LoadBare(c.scene);
    run.state().SetStage(c.stage);
    run.state().PlayMusic();
    EXPECT_EQ(ClipOf(run), c.track) << c.scene << " " << c.stage;
  }
}

TEST(MusicDirector, BattleTrackByStageAndRestartOutsideTheTable) {
  struct Case {
    int stage;
    const char* track;
  } cases[] = {{11, "Music/Battle1"}, {81, "Music/Battle2"}, {111, "Music/Battle3"},
               {151, "Music/Battle4"}, {161, "Music/Battle5"}};
  // One run serves all rows here; the five expected tracks differ, so a clip that failed to change
  // would show.
  GameRun run;
  run.LoadBare("05.Act5");
  for (const Case& c : cases) {
    run.state().SetStage(c.stage);
    run.state().PlayMusicAction();
    EXPECT_EQ(ClipOf(run), c.track) << c.stage;
  }
  // Stage 55 is in none of the rows above: the clip stays at Battle5 from stage 161, yet one more
  // play is logged, so the same track starts over.
  run.state().SetStage(55);
  const size_t plays = run.Count("music", "\"play\"");
  run.state().PlayMusicAction();
  EXPECT_EQ(ClipOf(run), "Music/Battle5");
  EXPECT_EQ(run.Count("music", "\"play\""), plays + 1);
}

TEST(MusicDirector, FadeOutStepsDownEveryTenthOfASecondThenStops) {
  GameRun run;
  run.LoadBare("04.Ch4");
  run.state().PlayMusic();
  // 0.35 is no multiple of the 0.1 step: the volume goes 0.25, 0.15, 0.05 and then exactly 0, not
  // -0.05. The stop is logged by one step later.
  Music(run).SetVolume(0.35f);
  run.state().FadeoutMusic();
  EXPECT_NEAR(Music(run).volume(), 0.25f, 1e-4);  // the first step is at once
  run.Wait(0.1f);
  EXPECT_NEAR(Music(run).volume(), 0.15f, 1e-4);
  run.Wait(0.2f);
  EXPECT_FLOAT_EQ(Music(run).volume(), 0);
  run.Wait(0.1f);
  EXPECT_NE(run.LastOf("music").find("\"stop\""), std::string::npos);
}

TEST(MusicDirector, SorrowFadesInToTheSettingAndAFadeOutlivesASceneLoad) {
  GameRun run;
  run.LoadBare("04.Ch4");
  run.state().SetMusicVolume(0.5f);
  // From silence, so only the fade itself can bring the volume to the 0.5 expected below.
  Music(run).SetVolume(0);
  run.state().PlaySorrowMusic();
  EXPECT_EQ(ClipOf(run), "Music/Sorrow");
  run.LoadBare("05.Ch5");  // the fade belongs to the surviving game state
  run.Wait(1);
  EXPECT_FLOAT_EQ(Music(run).volume(), 0.5f);
}

TEST(MusicDirector, SorrowStartedDuringAFadeOutStillReachesTheSetting) {
  // Lines tapped through faster than the fade-out: the sorrow track takes over
  // from where the volume stands, and the fade-out's end no longer stops it.
  GameRun run;
  run.LoadBare("04.Ch4");
  run.state().PlayMusic();
  run.state().FadeoutMusic();
  run.Wait(0.3f);
  const float partWay = Music(run).volume();
  // Guards the premise: at volume 0 the fade-out would be over and there would be nothing to take
  // over from.
  ASSERT_GT(partWay, 0);
  run.state().PlaySorrowMusic();
  // Longer than the rest of the fade-out would need, so a stop it still had pending would have
  // been logged by now.
  run.Wait(2);
  EXPECT_EQ(ClipOf(run), "Music/Sorrow");
  EXPECT_FLOAT_EQ(Music(run).volume(), 1);
  EXPECT_EQ(run.LastOf("music").find("\"stop\""), std::string::npos) << run.LastOf("music");
}

TEST(MusicDirector, EveryTrackStartsAtTheMusicVolumeAndEndsAFadeOnItsWay) {
  struct Case {
    const char* what;
    void (*start)(game::Singleton&);
    const char* track;
  } cases[] = {
      {"scene track", [](game::Singleton& s) { s.PlayMusic(); }, "Music/Story"},
      {"battle track", [](game::Singleton& s) { s.PlayMusicAction(); }, "Music/Battle1"},
      {"result track", [](game::Singleton& s) { s.PlayMusicGameStatus(1); }, "Music/Clear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRun run;
    // In the first row the new track is the one already playing (stage 41 gives Music/Story), so
    // there the volume checks carry the test, not the clip.
    run.LoadBare("04.Ch4");
    run.state().SetStage(41);
    run.state().SetMusicVolume(0.6f);
    run.state().PlayMusic();
    run.state().FadeoutMusic();
    // From 0.6 the fade has taken its immediate step and more by now, so the volume stands clearly
    // below the setting.
    run.Wait(0.2f);
    c.start(run.state());
    EXPECT_EQ(ClipOf(run), c.track);
    EXPECT_FLOAT_EQ(Music(run).volume(), 0.6f);
    // The check before this wait shows the volume reset at once; the one after it shows that the
    // old fade is gone, as it would have reached 0 within this second.
    run.Wait(1);
    EXPECT_FLOAT_EQ(Music(run).volume(), 0.6f);
    EXPECT_EQ(run.LastOf("music").find("\"stop\""), std::string::npos);
  }
}

TEST(MusicDirector, FadesWaitWhileTheGameIsFrozen) {
  GameRun run;
  run.LoadBare("04.Ch4");
  run.state().PlayMusic();
  Music(run).SetVolume(1);
  run.state().FadeoutMusic();
  run.engine().SetTimeScale(0);
  run.Wait(1);
  // Only the step taken inside FadeoutMusic counts, 1 to 0.9; a second of waiting at time scale 0
  // adds none.
  EXPECT_NEAR(Music(run).volume(), 0.9f, 1e-4);
}

TEST(SoundBank, MissPlaysTheMissPunchSourceAndEveryEffectPlaysByName) {
  GameRun run;
  run.ToMenu();
  auto* bank = run.Find("SoundsController")->GetComponent<game::SoundsController>();
  ASSERT_NE(bank, nullptr);
  bank->PlayMiss();
  EXPECT_NE(run.LastOf("sound").find("\"source\":\"AS_MissPunch\""), std::string::npos);
  EXPECT_TRUE(bank->Invoke("PlayBomb", std::nullopt));
  EXPECT_NE(run.LastOf("sound").find("\"clip\":\"Sound/Bomb\""), std::string::npos);
  // Pins the size of the bank: adding or removing an effect means changing this number too.
  EXPECT_EQ(game::SoundsController::Table().size(), 30u);
}

}  // namespace
