// Every Part 1 segment played to its end on the real scripts, in both languages:
// no cue leaves the cursor held, and the segment hands over.

#include <gtest/gtest.h>

#include "StoryRun.h"
#include "engine/Engine.h"
#include "game/state/Catalogue.h"

namespace {

using story_test::StoryRun;
using story_test::WithAssets;

// The game's asset folder when it holds the scripts, else the authored ones.
std::string ScriptAssets() {
  const std::string built = platform::headless::Options::DefaultAssetDir();
  if (test_files::Exists(built + "/Data/Part1DataE.txt")) return built;
  // Cuts this source file's path at its last "/tests/", so /x/tests/story/Part1ScriptsTest.cpp
  // gives /x/assets. The path must use forward slashes.
  const std::string source = __FILE__;
  return source.substr(0, source.rfind("/tests/")) + "/assets";
}

struct Segment {
  int stage;
  const char* language;
};

class Part1Script : public ::testing::TestWithParam<Segment> {};

TEST_P(Part1Script, PlaysToItsEndWithoutAHeldCursor) {
  const Segment& s = GetParam();
  // Checked first because a missing script gives an empty stage, which would fail further down
  // with a less telling message.
  ASSERT_TRUE(test_files::Exists(ScriptAssets() + "/Data/Part1DataE.txt"));
  const game::StageInfo* info = game::FindStage(s.stage);
  ASSERT_NE(info, nullptr);
  StoryRun run(WithAssets(ScriptAssets(), s.language));
  run.Enter(s.stage, std::string(info->scene), 0);
  // Stages ending in 2, such as 12 or 42, are entered without a title card to pass.
  if (s.stage % 10 != 2) run.PassTitleCard();
  auto& story = run.story();
  // Also proves that both markers were found, since a missing one leaves its index at 0.
  ASSERT_LT(story.iStartIndex, story.iEndIndex);
  ASSERT_EQ(story.iCurrentIndex, story.iStartIndex);
  EXPECT_FALSE(story.Txt_Talk->text.empty());

  const int end = story.iEndIndex;
  while (story.iCurrentIndex <= end) {
    ASSERT_TRUE(run.WaitReady()) << "cursor held at line " << story.iCurrentIndex;
    // The last line is left out, as GO_End takes the place of GO_Next there.
    if (story.iCurrentIndex < end) {
      EXPECT_TRUE(run.Shown("GO_Next")) << story.iCurrentIndex;
    }
    const int before = story.iCurrentIndex;
    run.TapScreen();
    ASSERT_EQ(story.iCurrentIndex, before + 1);
    if (story.iCurrentIndex <= end) {
      ASSERT_FALSE(story.Txt_Talk->text.empty()) << story.iCurrentIndex;
    }
  }
  // One entry for each line, both ends included; the tap past the end adds none. Read before the
  // next frame, which may replace the scene that owns the story.
  EXPECT_EQ(story.LogEntries(), end - story.iStartIndex + 1);
  // A battle goes through the loading screen and gets ten frames to appear; any other segment must
  // have changed scene after one.
  if (info->end == game::SegmentEnd::Battle) {
    EXPECT_TRUE(run.Shown("GO_Loading"));
    run.Frames(10);
    EXPECT_EQ(run.engine().scenes().activeName(), game::BattleFromStage(s.stage)->scene);
  } else {
    run.Frame();
    EXPECT_EQ(run.engine().scenes().activeName(), info->nextScene);
  }
}

std::vector<Segment> AllSegments() {
  // Twelve stages in two languages make 24 cases.
  std::vector<Segment> out;
  for (int stage : {0, 11, 12, 21, 22, 31, 41, 42, 51, 61, 71, 72})
    for (const char* language : {"English", "Korean"}) out.push_back({stage, language});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Story, Part1Script, ::testing::ValuesIn(AllSegments()), [](const auto& p) {
  return "stage" + std::to_string(p.param.stage) + "_" + p.param.language;
});

// Sounds of the cue tables on the real scripts: on the tap that reaches the line,
// or, for an end cue, when the line's animation has ended.
struct SoundCue {
  int stage;
  // The index in the whole script, as the cursor counts it, not the position within the segment.
  int line;
  const char* source;
  bool atTheEnd;
};

class Part1SoundCue : public ::testing::TestWithParam<SoundCue> {};

TEST_P(Part1SoundCue, PlaysOnItsLine) {
  const SoundCue& s = GetParam();
  StoryRun run(WithAssets(ScriptAssets()));
  run.Enter(s.stage, std::string(game::FindStage(s.stage)->scene), 0);
  if (s.stage % 10 != 2) run.PassTitleCard();
  // Stops one line short and waits, because a tap while the cursor is held would be ignored.
  run.TapTo(s.line - 1);
  ASSERT_TRUE(run.WaitReady());
  // The quotes make the match exact, so a longer source name that begins the same is not counted.
  const std::string source = std::string("\"") + s.source + "\"";
  // Compared as a difference, since the same source may have played on an earlier line.
  const size_t before = run.Count("sound", source);
  run.TapScreen();
  EXPECT_EQ(run.Count("sound", source), before + (s.atTheEnd ? 0 : 1));
  ASSERT_TRUE(run.WaitReady());
  // Exactly one play in total for both kinds, so a cue that sounds on the tap must not sound again
  // when the animation ends.
  EXPECT_EQ(run.Count("sound", source), before + 1);
}

// Case names drop the three characters of "AS_" and add the line, as in Slap146, so each pair of
// source and line must be unique.
INSTANTIATE_TEST_SUITE_P(Story, Part1SoundCue,
                         ::testing::Values(SoundCue{0, 48, "AS_CloseDoor", false}, SoundCue{11, 146, "AS_Slap", false},
                                           SoundCue{12, 194, "AS_Punch1", false}, SoundCue{21, 260, "AS_Whistle", false},
                                           SoundCue{21, 291, "AS_Skill", true}, SoundCue{42, 573, "AS_Rope", true},
                                           SoundCue{41, 561, "AS_Whip", false}, SoundCue{61, 808, "AS_Knife", true},
                                           SoundCue{71, 837, "AS_Arrows", true}, SoundCue{72, 936, "AS_WindowBroken", false}),
                         [](const auto& p) { return std::string(p.param.source).substr(3) + std::to_string(p.param.line); });

}  // namespace
