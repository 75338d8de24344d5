// Stage direction: the hand-shake between the animations and the cursor, the
// cues of Part 1 on their lines, the title card and the backlog view.

#include <gtest/gtest.h>

#include "StoryRun.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/ScrollView.h"
#include "game/layout/StoryScene.h"

namespace {

using story_test::FixtureAssets;
using story_test::Line;
using story_test::Script;
using story_test::StoryRun;
using story_test::WithAssets;
namespace story = game::story;

// A script whose only segment is `tag` from `start` to `end` (marker lines).
std::string Segment(const std::string& tag, int start, int end, std::map<int, Line> lines = {}) {
  // The markers are written after the caller's lines and replace any text given for the same two
  // numbers.
  lines[start] = {tag, "[start]"};
  lines[end] = {tag, "[end]"};
  // Two filler lines follow the end marker: a segment from 0 to 87 makes a script of 90 lines, 0
  // to 89.
  return Script(end + 3, lines);
}

// The quotes are part of the searched text, so that a source is looked for by its whole name and
// not by the beginning of a longer one.
size_t Sounds(StoryRun& run, const std::string& source) { return run.Count("sound", "\"" + source + "\""); }

TEST(StageDirection, EntranceThenTwoSlidesHoldTheCursorUntilTheFirstSlideEnds) {
  FixtureAssets assets(Segment("prologue", 0, 87), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(4);
  ASSERT_TRUE(run.WaitReady());
  run.TapTo(6);  // Rachel enters; then Sima slides to -200 and Rachel to 190
  EXPECT_TRUE(run.Shown("GO_Rachel"));
  // Half a second into the slides, which take about one second; the next wait goes just past their
  // end.
  run.Wait(game::layout::kEntranceSeconds + 0.5f);
  EXPECT_FALSE(run.story().bLoadEnd);
  run.Wait(0.6f);
  EXPECT_TRUE(run.story().bLoadEnd);
  EXPECT_FLOAT_EQ(run.Find("GO_Sima")->position.x, -200);
  EXPECT_FLOAT_EQ(run.Find("GO_Rachel")->position.x, 190);
}

TEST(StageDirection, ShakeLineHoldsForOneSecondAndTurnsComeBackTwice) {
  FixtureAssets assets(Segment("prologue", 0, 87), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(33);  // the tap itself holds the cursor and shakes Rachel
  EXPECT_FALSE(run.story().bLoadEnd);
  const engine::Vec3 home{190, game::layout::kPortraitY, 0};
  run.Wait(0.9f);
  EXPECT_FALSE(run.story().bLoadEnd);
  run.Wait(0.15f);
  EXPECT_TRUE(run.story().bLoadEnd);
  EXPECT_EQ(run.Find("GO_Rachel")->position, home);

  run.TapTo(35);  // Liam, who slid to -170, changes sides
  // Read straight after the tap: changing sides sets the mirrored position at once, -170 to 170,
  // where a slide would still be under way.
  EXPECT_FLOAT_EQ(run.Find("GO_Liam")->position.x, 170);
  run.TapTo(36);  // Sima changes sides and turns
  EXPECT_FLOAT_EQ(run.Find("GO_Sima")->position.x, 200);
  // A negative horizontal scale mirrors the picture, so Sima faces the other way.
  EXPECT_FLOAT_EQ(run.Find("GO_Sima")->scale.x, -1);
  run.TapTo(41);
  EXPECT_FLOAT_EQ(run.Find("GO_Liam")->position.x, 0);
}

// The new background fades in over two seconds. The old one has to stay beneath it until then, or
// the scene behind both would show through the half-transparent picture.
TEST(StageDirection, BackgroundFadeHidesTheOldOneWhenOpaque) {
  FixtureAssets assets(Segment("prologue", 0, 87), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(48);
  EXPECT_EQ(Sounds(run, "AS_CloseDoor"), 1u);
  EXPECT_LT(run.Find("GO_Background2")->GetComponent<engine::Image>()->color.a, 0.02f);  // from transparent
  run.Wait(1.9f);
  EXPECT_TRUE(run.Shown("GO_Background1"));
  EXPECT_FALSE(run.story().bLoadEnd);
  // The waits add up to 2.1 seconds, just past the fade: only now does the old background go and
  // the cursor come free.
  run.Wait(0.2f);
  EXPECT_FALSE(run.Shown("GO_Background1"));
  EXPECT_TRUE(run.story().bLoadEnd);
}

TEST(StageDirection, BlackCoverFadesInOverTheStage) {
  FixtureAssets assets(Segment("prologue", 0, 87), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(79);
  engine::GameObject* black = run.Find("GO_BlackBackground");
  EXPECT_TRUE(black->activeSelf());
  // Later siblings are drawn over earlier ones, so the cover has to be the last child to hide the
  // portraits as well.
  EXPECT_EQ(black->SiblingIndex(), static_cast<int>(black->parent()->children().size()) - 1);
  run.Wait(1.0f);
  // Half the opacity after one second of two shows an even fade; the second background is hidden
  // once the cover is opaque.
  EXPECT_NEAR(black->GetComponent<engine::Image>()->color.a, 0.5f, 0.05f);
  run.Wait(1.05f);
  EXPECT_FLOAT_EQ(black->GetComponent<engine::Image>()->color.a, 1);
  EXPECT_FALSE(run.Shown("GO_Background2"));
  EXPECT_TRUE(run.story().bLoadEnd);
}

// Two holds in a row: the flight, then the shake it sets off when it strikes. Freeing the cursor
// between them would let a tap run the next line before Charlotte has changed her face.
TEST(StageDirection, ShurikenHoldsTheCursorUntilItReports) {
  FixtureAssets assets(Segment("ch1_1", 88, 186), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(11, "01.Ch1");
  run.PassTitleCard();
  run.TapTo(176);
  EXPECT_TRUE(run.Shown("GO_Shuriken"));
  EXPECT_EQ(Sounds(run, "AS_Shuriken"), 1u);
  run.Wait(game::layout::kShurikenSeconds - 0.1f);
  EXPECT_FALSE(run.story().bLoadEnd);
  run.Wait(0.2f);  // it has struck: Charlotte shakes for a second
  EXPECT_FALSE(run.story().bLoadEnd);
  EXPECT_TRUE(run.Shown("GO_Shuriken"));
  // Now 1.1 seconds after the strike, so the one-second shake is over; its end hides the shuriken
  // and changes the picture.
  run.Wait(1.0f);
  EXPECT_TRUE(run.story().bLoadEnd);
  EXPECT_FALSE(run.Shown("GO_Shuriken"));
  EXPECT_EQ(run.Sprite("Charlotte"), "Img_Character/21");
}

// The knife is thrown by the end of Eva's walk, not by the tap, so it must not be visible before
// she has arrived. It flies with the cursor already free.
TEST(StageDirection, WalkToTheCentreRunsItsAfterMoveAndTheKnifeIsDodged) {
  FixtureAssets assets(Segment("ch2_1", 249, 312), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(21, "02.Ch2");
  run.PassTitleCard();
  run.TapTo(274);  // Eva walks to the centre; then the knife flies
  EXPECT_FALSE(run.story().bLoadEnd);
  EXPECT_FALSE(run.Shown("GO_KnifeEvade"));
  run.Wait(1.05f);
  EXPECT_TRUE(run.story().bLoadEnd);
  EXPECT_FLOAT_EQ(run.Find("GO_Eva")->position.x, 0);
  EXPECT_TRUE(run.Shown("GO_KnifeEvade"));
  // By now the knife has passed: the dodge has sounded once and the knife is hidden.
  run.Wait(0.7f);
  EXPECT_EQ(Sounds(run, "AS_Evade"), 1u);
  EXPECT_FALSE(run.Shown("GO_Knife"));
}

// The end of the picture's fade frees the cursor and starts a series of punches. The first sounds
// at once and the others follow within a second, without holding the cursor again.
TEST(StageDirection, PunchSoundsPlayWhileTheCursorIsFree) {
  FixtureAssets assets(Segment("ch2_1", 249, 312), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(21, "02.Ch2");
  run.PassTitleCard();
  run.TapTo(292);
  run.Wait(2.05f);  // the picture has faded in
  EXPECT_TRUE(run.story().bLoadEnd);
  EXPECT_EQ(Sounds(run, "AS_Punch2"), 1u);
  EXPECT_EQ(Sounds(run, "AS_Punch1"), 0u);
  run.Wait(1.0f);
  EXPECT_EQ(Sounds(run, "AS_Punch2"), 2u);
  EXPECT_EQ(Sounds(run, "AS_Punch1"), 2u);
}

// A book of one stage whose line 2 starts two animations that report to CallbackEnd.
const story::StoryBook& DoubleEndBook() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for the scene builder that uses it later.
  static const story::StoryBook book = [] {
    story::StoryBook b;
    b.part = 1;
    // The same names under which FixtureAssets writes its scripts, so the book reads the test's
    // own text.
    b.scriptKorean = "Data/Part1DataK";
    b.scriptEnglish = "Data/Part1DataE";
    b.portraits = {"Eva"};
    b.stages = {{0, "prologue", {story::Hide("Eva")},
                 {{.line = 2,
                   .cue = {story::TweenIllurFadeIn("Illur1"), story::TweenCharacter("Eva")},
                   .end = {story::Sound("PlayKnife")},
                   .move = {story::Slide("Eva", -230)}}}}};
    return b;
  }();
  return book;
}

// The entrance and the picture's fade start together but end at different times. Each report runs
// the end cue once, so two reports give two knife sounds.
TEST(StageDirection, EveryReportingAnimationRunsTheEndAndTheMoveOnce) {
  FixtureAssets assets(Segment("prologue", 0, 10), "");
  StoryRun run(WithAssets(assets.dir()));
  // The scene has to be registered before Enter, which loads it by name. Inside, the controller is
  // added first because BuildStoryScene takes it as an argument.
  run.engine().scenes().Register("T.DoubleEnd", [](engine::GameObject& root) {
    const game::layout::StorySceneLayout layout{.book = DoubleEndBook(), .background1 = "", .background2 = "",
                                            .illustrations = {"Img_Illust/test"}};
    auto& c = game::layout::BeginStoryScene(root).AddComponent<story::StoryController>(DoubleEndBook());
    game::layout::BuildStoryScene(root, c, layout);
  });
  run.Enter(0, "T.DoubleEnd");
  run.PassTitleCard();
  run.TapTo(2);
  run.Wait(game::layout::kEntranceSeconds + 0.05f);  // Eva's entrance reported first
  EXPECT_EQ(Sounds(run, "AS_Knife"), 1u);
  // Only the entrance has reported so far, so there is still one knife sound.
  run.Wait(1.0f);  // her slide has ended: the cursor is free although the fade runs on
  EXPECT_TRUE(run.story().bLoadEnd);
  EXPECT_EQ(Sounds(run, "AS_Knife"), 1u);
  run.Wait(0.6f);  // the picture reported too: the end cue and the slide again
  EXPECT_EQ(Sounds(run, "AS_Knife"), 2u);
  EXPECT_TRUE(run.story().bLoadEnd);
}

// Follows the card through its fade-in, its hold at full opacity and its step-by-step fade-out,
// which uncovers the first line.
TEST(TitleCard, FadesInFiftyOneStepsThenShowsTheFirstLine) {
  FixtureAssets assets(Segment("prologue", 0, 87, {{1, {"설명", "Once upon a time."}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  EXPECT_EQ(run.story().Txt_Chapter->text, "Prologue");
  EXPECT_EQ(run.story().Txt_ChapterName->text, "");
  EXPECT_EQ(run.story().Txt_Talk->text, "");  // nothing shown under the card
  run.Wait(game::layout::kCoverInSeconds + 0.05f);
  EXPECT_FALSE(run.Shown("GO_Talker"));  // narration opens: the name box goes at once
  // A reference to the component's own colour, so each later read gives the current alpha.
  auto& backdrop = run.Find("GO_CoverBackground")->GetComponent<engine::Image>()->color;
  run.Wait(0.9f);
  EXPECT_FLOAT_EQ(backdrop.a, 1);
  float last = 1;
  int frames = 0;
  while (run.Shown("GO_CoverBackground") && frames < 200) {
    // Taken before the frame runs, so that after the loop it holds the alpha the card had just
    // before it was hidden; the count of 200 ends the loop if the card stays.
    last = backdrop.a;
    run.Frame();
    ++frames;
  }
  // 51 steps of 0.02: after 50 a sliver of alpha is left in single precision.
  EXPECT_NEAR(last, 1 - 51 * 0.02f, 1e-4f);
  EXPECT_EQ(run.story().Txt_Talk->text, "Once upon a time.");
  EXPECT_TRUE(run.Shown("GO_Next"));
  EXPECT_TRUE(run.Shown("OnClickScreen"));
}

// The card's fade is timed, not counted: at 20, 30 or 60 frames a second it takes
// the 0.85 s that 51 steps of 1/60 s take, to within one frame.
TEST(TitleCard, FadeLastsAsLongAtAnyFrameRate) {
  for (const float frame : {1.0f / 60, 1.0f / 30, 1.0f / 20}) {
    SCOPED_TRACE(1 / frame);
    FixtureAssets assets(Segment("prologue", 0, 87, {{1, {"설명", "Once upon a time."}}}), "");
    platform::headless::Options options = WithAssets(assets.dir());
    options.frameSeconds = frame;
    StoryRun run(options);
    run.Enter(0, "00.Prologue");
    const auto& backdrop = run.Find("GO_CoverBackground")->GetComponent<engine::Image>()->color;
    // A negative start means that the fade has not been seen yet.
    double fadeStart = -1;
    for (int frames = 0; run.Shown("GO_CoverBackground") && frames < 1000; ++frames) {
      run.Frame();
      // The drop is noticed after the frame that caused it, so one frame is taken off to get the
      // moment that frame began.
      if (fadeStart < 0 && backdrop.a < 1) fadeStart = run.engine().time().unscaledTime - frame;
    }
    ASSERT_FALSE(run.Shown("GO_CoverBackground"));
    ASSERT_GE(fadeStart, 0);
    // The end can fall between two frames: at 30 frames a second 0.85 s is 25.5 frames, hence the
    // tolerance of one frame.
    EXPECT_NEAR(run.engine().time().unscaledTime - fadeStart, 51.0 / 60, frame + 1e-4);
  }
}

TEST(TitleCard, SecondSegmentOpensWithoutCardAndWithTheBeatenEnemy) {
  FixtureAssets assets(Segment("ch1_2", 186, 248, {{187, {"Leah", "Ugh..."}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(12, "01.Ch1");
  EXPECT_FALSE(run.Shown("GO_CoverBackground"));
  EXPECT_EQ(run.story().Txt_Talk->text, "Ugh...");
  EXPECT_TRUE(run.Shown("GO_Leah"));
  EXPECT_FALSE(run.Shown("GO_Background1"));
  EXPECT_EQ(run.Sprite("Leah"), "Img_Character/29");
  EXPECT_FLOAT_EQ(run.Find("GO_Leah")->scale.x, -1);
  run.story().CallbackCoverOff();  // a stray call changes nothing
  // With no card to remove, the call must not start the fade routine, which would act on a scene
  // already in play.
  EXPECT_EQ(run.story().RunningRoutines("ShowCoverOff"), 0);
  ASSERT_TRUE(run.WaitReady());
  run.TapScreen();
  EXPECT_EQ(run.story().iCurrentIndex, 188);
}

// The list waits off to the side at 2000 until its backdrop has faded in, then jumps to 0.
TEST(Backlog, OpensAfterItsBackdropAndALateEndChangesNothing) {
  FixtureAssets assets(Segment("prologue", 0, 87), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(3);  // enough lines to fill more than the list's height once Sima has entered
  run.TapTo(12);
  const size_t clicks = Sounds(run, "AS_Click");

  ASSERT_TRUE(run.Tap("OnClickLog"));
  EXPECT_EQ(Sounds(run, "AS_Click"), clicks + 1);
  EXPECT_TRUE(run.story().bLog);
  EXPECT_TRUE(run.Shown("GO_LogScroll"));
  EXPECT_FLOAT_EQ(run.Find("GO_LogScroll")->position.x, 2000);
  run.Wait(0.4f);
  EXPECT_FLOAT_EQ(run.Find("GO_LogScroll")->position.x, 0);
  // The bar's value is 0 at the newest line, so the log opens at its lower end.
  EXPECT_FLOAT_EQ(run.story().Sbar_Log->value, 0);
  EXPECT_EQ(run.story().LogEntries(), 12);
  EXPECT_EQ(run.story().GO_Content->children().back()->Find("Txt_LogTalk")->GetComponent<engine::Text>()->text,
            "line 12");

  run.story().OnClickLog();  // close
  EXPECT_FALSE(run.Shown("GO_LogScroll"));
  run.story().OnClickLog();  // open and close before the backdrop has finished
  run.Frame();
  run.story().OnClickLog();
  run.Wait(0.5f);
  // The backdrop of the closed log would have finished by now, and must not bring the list back to
  // 0.
  EXPECT_FLOAT_EQ(run.Find("GO_LogScroll")->position.x, 2000);
  EXPECT_FALSE(run.story().bLog);
}

TEST(Backlog, TheMouseWheelScrollsTheOpenList) {
  FixtureAssets assets(Segment("prologue", 0, 87), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(3);
  run.TapTo(12);
  ASSERT_TRUE(run.Tap("OnClickLog"));
  run.Wait(0.4f);
  auto& view = *run.Find("GO_LogScroll")->GetComponent<engine::ScrollView>();
  ASSERT_GT(view.maxScroll(), 0) << "too few lines to scroll";
  const float newest = view.scroll();
  // Read after the list has arrived, because the wheel acts on what lies under the pointer and the
  // list was at 2000 before.
  const engine::Vec3 at = run.Find("GO_LogScroll")->WorldPosition();
  auto wheel = [&](float notches) {
    run.engine().QueuePointer({engine::PointerEvent::Wheel, {at.x, at.y}, notches});
    run.Frame();
  };
  wheel(2);  // back through the earlier lines
  EXPECT_LT(view.scroll(), newest);
  // Moving back through the lines lowers the scroll position but raises the bar's value, which
  // counts from the newest line.
  EXPECT_GT(run.story().Sbar_Log->value, 0);
  wheel(-2);
  EXPECT_FLOAT_EQ(view.scroll(), newest);
  EXPECT_TRUE(run.story().bLog);
}

TEST(Backlog, RefusedWhileTheStageMovesAndKeepsNarrationsLabel) {
  FixtureAssets assets(Segment("prologue", 0, 87, {{1, {"설명", "Told."}}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  auto* first = run.story().GO_Content->children().front().get();
  // The template's own label, not the script's speaker key.
  EXPECT_EQ(first->Find("Txt_LogTalker")->GetComponent<engine::Text>()->text, "★");
  EXPECT_EQ(first->Find("Txt_LogTalk")->GetComponent<engine::Text>()->text, "Told.");
  run.TapTo(4);  // Sima enters
  const size_t clicks = Sounds(run, "AS_Click");
  // Called directly while the entrance holds the cursor. The refusal must be silent too, so the
  // number of clicks stays the same.
  run.story().OnClickLog();
  EXPECT_FALSE(run.story().bLog);
  EXPECT_EQ(Sounds(run, "AS_Click"), clicks);
}

}  // namespace
