// The cues of Parts 2 and 3 on their lines, played on the real scripts: what the
// tap that reaches a line starts, what its animation's end does, and when the
// cursor takes taps again.

#include <gtest/gtest.h>

#include <functional>

#include "story_later/LaterStory.h"

namespace later_story {
namespace {

// HeldFrames and the checks on its result count in this unit: at 60 frames a second, a two-second
// fade is 120 frames.
constexpr int kFramesPerSecond = 60;

// Frames until the cursor is free again after the tap (at most 5 seconds).
int HeldFrames(StoryRun& run) {
  // Besides measuring, this plays the scene forward to the frame in which the cursor comes free,
  // so checks placed after a call see the end of the hold. It returns 0 without advancing when
  // taps are already taken, and 300 when the cursor never comes free, which fails the checks that
  // compare the count but goes unnoticed where the result is dropped.
  int frames = 0;
  while (!run.story().bLoadEnd && frames < 5 * kFramesPerSecond) {
    run.Frame();
    ++frames;
  }
  return frames;
}

float X(StoryRun& run, const std::string& name) { return run.Object(name).position.x; }
// Sibling indices are only comparable between children of the same parent, so both names must
// belong to one group.
bool InFrontOf(StoryRun& run, const std::string& front, const std::string& back) {
  return run.Object(front).SiblingIndex() > run.Object(back).SiblingIndex();
}

struct CueCase {
  const char* what;
  int stage;
  int line;
  // Runs right after the tap that brought the cursor to `line`; the recorder holds
  // only what happened since that tap.
  std::function<void(StoryRun&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CueCase; without it a failing case would print as raw bytes.
void PrintTo(const CueCase& c, std::ostream* os) { *os << c.stage << " line " << c.line << ": " << c.what; }

const CueCase kCues[] = {
    {"a smoke bomb: the bang, then the smoke fades in over the stage", 81, 12,
     [](StoryRun& run) {
       EXPECT_EQ(run.Count("sound", "AS_Bomb"), 1u);
       EXPECT_TRUE(run.Shown("GO_Smoke"));
       // At a steady rate a two-second fade gains about 0.008 a frame, so this bound leaves room
       // for roughly the first six frames.
       EXPECT_LT(run.ImageOf("GO_Smoke").color.a, 0.05f);  // fading in from nothing
       // Accepts 118 to 122 frames. The call also plays the fade out, which the check for full
       // opacity below depends on.
       EXPECT_NEAR(HeldFrames(run), 2 * kFramesPerSecond, 2);
       EXPECT_EQ(run.ImageOf("GO_Smoke").color.a, 1.0f);
     }},
    {"the knives' illustration covers the stage, Eva is gone when it stands", 81, 29,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_Eva"));
       // None before the hold and one after it ties the sound to the end of the animation rather
       // than to the tap.
       EXPECT_EQ(run.Count("sound", "AS_Knife"), 0u);
       HeldFrames(run);
       EXPECT_FALSE(run.Shown("GO_Eva"));
       EXPECT_EQ(run.Count("sound", "AS_Knife"), 1u);
       EXPECT_TRUE(run.Shown("GO_Illur1"));
     }},
    {"a knife flies past: Eva dodges with its sound, taps still taken", 81, 11,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_KnifeEvade"));
       EXPECT_TRUE(run.story().bLoadEnd);
       // The cursor is free from the start here, so HeldFrames would return 0 and advance nothing;
       // the dodge needs a fixed wait.
       run.Wait(0.7f);
       EXPECT_EQ(run.Count("sound", "AS_Evade"), 1u);
       EXPECT_FALSE(run.Shown("GO_Knife"));
     }},
    {"a knife punched aside: Pig shakes for a second", 81, 40,
     [](StoryRun& run) {
       EXPECT_EQ(run.Count("sound", "AS_Knife"), 1u);
       EXPECT_EQ(run.SpriteOf("GO_Eva"), "Img_Character/00");
       EXPECT_TRUE(run.Lit("GO_Pig"));  // a narrated line that lights Pig
       EXPECT_NEAR(HeldFrames(run), kFramesPerSecond, 2);
     }},
    {"Eva enters beside the beaten Pig, and the two make room", 82, 66,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_Eva"));
       HeldFrames(run);
       // An exact comparison: the move has to finish on its target value, not merely close to it.
       EXPECT_EQ(X(run, "GO_Eva"), -230);
       EXPECT_EQ(X(run, "GO_Pig"), 210);
     }},
    {"Duck drops in on the right, lit by the line", 91, 129,
     [](StoryRun& run) {
       EXPECT_FALSE(run.Shown("GO_Blowfish"));
       EXPECT_TRUE(run.Lit("GO_Duck"));
       HeldFrames(run);
       EXPECT_EQ(X(run, "GO_Duck"), 200);
     }},
    {"Blowfish is set in place behind Eva", 92, 216,
     [](StoryRun& run) {
       EXPECT_EQ(run.Object("GO_Blowfish").position.x, 200);
       EXPECT_EQ(run.Object("GO_Blowfish").position.y, 110);
       EXPECT_FALSE(run.Shown("GO_Duck"));
       EXPECT_TRUE(InFrontOf(run, "GO_Eva", "GO_Blowfish"));
     }},
    {"the last punch: Eva walks to the centre, taps wait a second", 92, 233,
     [](StoryRun& run) {
       EXPECT_EQ(run.Count("sound", "AS_Punch1"), 1u);
       EXPECT_FALSE(run.Shown("GO_Duck"));
       EXPECT_NEAR(HeldFrames(run), kFramesPerSecond, 2);
       EXPECT_EQ(X(run, "GO_Eva"), 0);
     }},
    {"the star-watchers leave the stage to the first illustration", 101, 362,
     [](StoryRun& run) {
       // Makes sure somebody is there to leave; otherwise the two checks after the hold would pass
       // on an empty stage.
       EXPECT_TRUE(run.Shown("GO_Mark") || run.Shown("GO_Jin"));
       HeldFrames(run);
       EXPECT_FALSE(run.Shown("GO_Mark"));
       EXPECT_FALSE(run.Shown("GO_Jin"));
     }},
    {"the sorrow music and the second illustration replacing the first", 101, 364,
     [](StoryRun& run) {
       // Only a minimum is asked for, so further music events with this name don't fail the case.
       EXPECT_GE(run.Count("music", "Music/Sorrow"), 1u);
       HeldFrames(run);
       EXPECT_FALSE(run.Shown("GO_Illur1"));
       EXPECT_TRUE(run.Shown("GO_Illur2"));
     }},
    {"the bomb: Eva vanishes in smoke while Blowfish walks to the centre", 111, 382,
     [](StoryRun& run) {
       EXPECT_EQ(run.Count("sound", "AS_Bomb"), 1u);
       EXPECT_FALSE(run.Shown("GO_Eva"));
       EXPECT_TRUE(run.Shown("GO_Smoke"));
       run.Wait(1.1f);
       EXPECT_EQ(X(run, "GO_Blowfish"), 0);
     }},
    {"the shuriken: held until it strikes, then the spy reels and is gone", 112, 427,
     [](StoryRun& run) {
       EXPECT_EQ(run.Count("sound", "AS_Shuriken"), 1u);
       EXPECT_TRUE(run.Shown("GO_Shuriken"));
       EXPECT_FALSE(run.story().bLoadEnd);
       // The hold has two stages, looked at 0.7 and 1.7 seconds after the tap: first the star is
       // gone while Cow stays and the cursor is held, then Cow is gone and the cursor is free.
       run.Wait(0.7f);  // the star has struck
       EXPECT_FALSE(run.Shown("GO_Shuriken"));
       EXPECT_TRUE(run.Shown("GO_Cow"));
       EXPECT_FALSE(run.story().bLoadEnd);  // Cow still shakes
       run.Wait(1.0f);
       EXPECT_FALSE(run.Shown("GO_Cow"));
       EXPECT_TRUE(run.story().bLoadEnd);
     }},
    {"Vodi shows himself beside Rachel", 121, 506,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_Vodi"));
       EXPECT_TRUE(run.Shown("GO_Rachel"));
       HeldFrames(run);
       EXPECT_EQ(X(run, "GO_Vodi"), -200);
       EXPECT_EQ(X(run, "GO_Rachel"), 190);
     }},
    {"the queen's chamber replaces the road once it is opaque", 122, 574,
     [](StoryRun& run) {
       // The old background has to stay visible while the new one is still translucent, so it may
       // go only at the end of the hold.
       EXPECT_TRUE(run.Shown("GO_Background1"));
       EXPECT_FALSE(run.Shown("GO_Eva"));
       HeldFrames(run);
       EXPECT_FALSE(run.Shown("GO_Background1"));
       EXPECT_EQ(run.ImageOf("GO_Background2").color.a, 1.0f);
     }},
    {"the archive window fades in over the stage", 131, 716,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_Illur1"));
       EXPECT_TRUE(InFrontOf(run, "GO_Illur1", "GO_Eva"));
       EXPECT_NEAR(HeldFrames(run), 2 * kFramesPerSecond, 2);
     }},
    {"Eva shakes at the history of her house, lit by the line", 131, 656,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Lit("GO_Eva"));
       EXPECT_NEAR(HeldFrames(run), kFramesPerSecond, 2);
     }},
    {"the walk frees the cursor after a second while the background fades on", 141, 30,
     [](StoryRun& run) {
       EXPECT_FALSE(run.Shown("GO_Tuna"));
       EXPECT_NEAR(HeldFrames(run), kFramesPerSecond, 2);
       // One second into a two-second fade the alpha should be near 0.5. This shows that the
       // cursor was freed by the walk and not by the background.
       const float alpha = run.ImageOf("GO_Background2").color.a;
       EXPECT_GT(alpha, 0.4f);
       EXPECT_LT(alpha, 0.6f);
       run.Wait(1.1f);
       EXPECT_EQ(run.ImageOf("GO_Background2").color.a, 1.0f);
       // The end of the background's fade, coming after the cursor was freed, must not leave it
       // held again.
       EXPECT_TRUE(run.story().bLoadEnd);
     }},
    {"steel rings on Leah's blades", 151, 87,
     [](StoryRun& run) { EXPECT_EQ(run.Count("sound", "AS_ShieldSteel"), 1u); }},
    {"Eva enters with her fighting face and the two make room", 152, 120,
     [](StoryRun& run) {
       EXPECT_EQ(run.SpriteOf("GO_Eva"), "Img_Character/02");
       HeldFrames(run);
       EXPECT_EQ(X(run, "GO_Eva"), -230);
       EXPECT_EQ(X(run, "GO_Leah"), 180);
     }},
    {"the punch lands when the illustration stands", 161, 181,
     [](StoryRun& run) {
       EXPECT_EQ(run.Count("sound", "AS_Punch1"), 0u);
       HeldFrames(run);
       EXPECT_EQ(run.Count("sound", "AS_Punch1"), 1u);
     }},
    {"the knife: Fiona shakes, then the sorrow music and her grieving face", 162, 233,
     [](StoryRun& run) {
       EXPECT_EQ(run.Count("sound", "AS_Knife"), 1u);
       EXPECT_FALSE(run.story().bLoadEnd);
       // Together with the count after the hold, this places the music at the end of the shake.
       EXPECT_EQ(run.Count("music", "Music/Sorrow"), 0u);
       EXPECT_NEAR(HeldFrames(run), kFramesPerSecond, 2);
       EXPECT_GE(run.Count("music", "Music/Sorrow"), 1u);
       EXPECT_EQ(run.SpriteOf("GO_Fiona"), "Img_Character/49");
     }},
    {"the marsh fades back in over the memory and replaces it", 162, 248,
     [](StoryRun& run) {
       EXPECT_FALSE(run.Shown("GO_Fiona2"));
       EXPECT_FALSE(run.Shown("GO_Linda"));
       EXPECT_TRUE(run.Shown("GO_Background2"));
       HeldFrames(run);
       EXPECT_FALSE(run.Shown("GO_Background2"));
       EXPECT_TRUE(run.Shown("GO_Background1"));
       EXPECT_TRUE(InFrontOf(run, "GO_Background1", "GO_Eva"));
     }},
    {"a knife from the reeds as the music fades", 162, 232,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_KnifeEvade"));
       EXPECT_TRUE(run.story().bLoadEnd);
       run.Wait(0.7f);
       EXPECT_EQ(run.Count("sound", "AS_Evade"), 1u);
     }},
    {"Eva takes the right and Vodi the left", 171, 269,
     [](StoryRun& run) {
       HeldFrames(run);
       EXPECT_EQ(X(run, "GO_Eva"), 230);
       EXPECT_EQ(X(run, "GO_Vodi"), -200);
     }},
    {"Vodi shows his true face", 171, 368,
     [](StoryRun& run) { EXPECT_EQ(run.SpriteOf("GO_Vodi"), "Img_Character/13"); }},
    {"two shuriken whistle past half a second apart, taps still taken", 181, 377,
     [](StoryRun& run) {
       EXPECT_TRUE(run.story().bLoadEnd);
       EXPECT_EQ(run.Count("sound", "AS_Shuriken"), 1u);
       // The looks at 0.45 and 0.55 seconds bracket the half-second gap; the one at 1.55 seconds
       // rules out a third throw.
       run.Wait(0.45f);
       EXPECT_EQ(run.Count("sound", "AS_Shuriken"), 1u);
       run.Wait(0.1f);
       EXPECT_EQ(run.Count("sound", "AS_Shuriken"), 2u);
       run.Wait(1);
       EXPECT_EQ(run.Count("sound", "AS_Shuriken"), 2u);
     }},
    {"the shuriken strikes Liam: taps free at once, Liam gone after his shake", 181, 411,
     [](StoryRun& run) {
       EXPECT_FALSE(run.story().bLoadEnd);
       const int held = HeldFrames(run);
       EXPECT_GT(held, 30);
       EXPECT_LT(held, 45);  // the star's flight, not the shake
       EXPECT_FALSE(run.Shown("GO_Shuriken"));
       EXPECT_TRUE(run.Shown("GO_Liam"));
       run.Wait(1.1f);
       EXPECT_FALSE(run.Shown("GO_Liam"));
     }},
    {"a tap during Liam's shake moves on, and Liam stays", 181, 411,
     [](StoryRun& run) {
       HeldFrames(run);
       // Taps as soon as the star has struck, while the shake is still running. The wait below is
       // as long as in the case before, so this tap alone accounts for Liam staying.
       run.TapScreen();
       EXPECT_EQ(run.story().iCurrentIndex, 412);
       run.Wait(1.1f);
       EXPECT_TRUE(run.Shown("GO_Liam"));
     }},
    {"the queen shakes with laughter, then smiles", 191, 423,
     [](StoryRun& run) {
       EXPECT_EQ(run.SpriteOf("GO_Linda"), "Img_Character/09");
       EXPECT_NEAR(HeldFrames(run), kFramesPerSecond, 2);
       EXPECT_EQ(run.SpriteOf("GO_Linda"), "Img_Character/10");
     }},
    {"everyone cheers the new Brawnelle", 191, 476,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_Illur1"));
       EXPECT_NEAR(HeldFrames(run), 2 * kFramesPerSecond, 2);
     }},
    {"the black cover hides what lies under it", 191, 477,
     [](StoryRun& run) {
       EXPECT_TRUE(run.Shown("GO_BlackBackground"));
       HeldFrames(run);
       EXPECT_FALSE(run.Shown("GO_Background1"));
       EXPECT_EQ(run.ImageOf("GO_BlackBackground").color.a, 1.0f);
     }},
};

// Adds nothing of its own; TEST_P needs a fixture class that carries the parameter type.
class Cue : public testing::TestWithParam<CueCase> {};

TEST_P(Cue, OnItsLine) {
  const CueCase& c = GetParam();
  StoryRun run;
  run.Enter(c.stage);
  run.PlayTo(c.line - 1);
  ASSERT_TRUE(run.Settle());
  run.recorder().Clear();
  run.TapScreen();
  // A fatal failure inside PlayTo or TapScreen returns only from that helper, so this keeps the
  // check from running on the wrong line.
  ASSERT_EQ(run.story().iCurrentIndex, c.line);
  c.check(run);
}

// Generated tests are numbered by their row, so a row inserted in the table shifts the numbers of
// those after it.
INSTANTIATE_TEST_SUITE_P(PartsTwoAndThree, Cue, testing::ValuesIn(kCues));

TEST(CueCursor, TapsDuringAnimationsAreRefused) {
  StoryRun run;
  StoryController& story = run.Enter(81);
  // PlayTo returns right after its last tap without settling, which leaves the walk still running
  // for the checks below.
  run.PlayTo(10);  // Eva walks to the centre for a second
  EXPECT_FALSE(story.bLoadEnd);
  run.TapScreen();
  run.TapScreen();
  // Still 10 after two taps. The 11 at the end, after one more tap, shows that the refused ones
  // weren't stored up either.
  EXPECT_EQ(story.iCurrentIndex, 10);
  EXPECT_FALSE(run.Shown("GO_Next"));
  ASSERT_TRUE(run.Settle());
  EXPECT_TRUE(run.Shown("GO_Next"));
  run.TapScreen();
  EXPECT_EQ(story.iCurrentIndex, 11);
}

}  // namespace
}  // namespace later_story
