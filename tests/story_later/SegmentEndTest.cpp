// Every Part 2 and Part 3 segment played to its end on the real scripts, in both
// languages, and skipped: where it hands over, and the progress it records.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "story_later/LaterStory.h"

namespace later_story {
namespace {

struct EndCase {
  int stage;
  int maxBefore;        // the highest chapter when the segment is played
  const char* scene;    // the scene that replaces the story
  int stageAfter;
  int maxAfter;
  int ending;           // -1: the ending value is not touched
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << "stage " << c.stage << " at highest chapter " << c.maxBefore;
}

constexpr EndCase kEnds[] = {
    {81, 8, "05.Act5", 81, 8, -1},
    {82, 9, "09.Ch9", 91, 9, -1},
    {91, 9, "06.Act6", 91, 9, -1},
    {92, 10, "10.Ch10", 101, 10, -1},
    {101, 10, "11.Ch11", 111, 11, -1},
    {101, 12, "11.Ch11", 111, 12, -1},  // a replay stores nothing
    {111, 11, "07.Act7", 111, 11, -1},
    {112, 12, "12.Ch12", 121, 12, -1},
    {121, 12, "08.Act8", 121, 12, -1},
    {122, 13, "13.Ch13", 131, 13, -1},
    {131, 13, "03.End", 131, 14, 1},
    {141, 14, "15.Ch15", 151, 15, -1},
    {141, 16, "15.Ch15", 151, 16, -1},
    {151, 15, "09.Act9", 151, 15, -1},
    {152, 16, "16.Ch16", 161, 16, -1},
    {161, 16, "10.Act10", 161, 16, -1},
    {162, 17, "17.Ch17", 171, 17, -1},
    {171, 17, "18.Ch18", 181, 18, -1},
    {181, 18, "19.Epilogue", 191, 19, -1},
    {191, 19, "03.End", 191, 19, 2},
};

void ExpectHandedOver(StoryRun& run, const EndCase& c) {
  // A battle loads behind the loading screen, a few frames later.
  for (int frame = 0; frame < 10 && run.engine().scenes().activeName() != c.scene; ++frame) run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), c.scene);
  EXPECT_EQ(run.state().GetStage(), c.stageAfter);
  EXPECT_EQ(run.state().GetMaxChapter(), c.maxAfter);
  EXPECT_EQ(run.state().GetEnd(), c.ending);
}

class SegmentEnd : public testing::TestWithParam<std::tuple<EndCase, const char*>> {};

TEST_P(SegmentEnd, PlayedToItsEndHandsOver) {
  const auto& [c, language] = GetParam();
  StoryRun run(language);
  run.LoadBare("Bare");
  run.state().SetEnd(-1);
  run.state().SetReview(true);  // the request itself is the review tests' business
  StoryController& story = run.Enter(c.stage, c.maxBefore);
  const int last = story.iEndIndex;

  run.PlayTo(last);
  EXPECT_TRUE(run.Shown("GO_End"));
  EXPECT_FALSE(run.Shown("GO_Next"));
  EXPECT_EQ(run.engine().scenes().activeName(), game::FindStage(c.stage)->scene);
  ASSERT_TRUE(run.Settle()) << "cursor held on the last line";
  run.TapScreen();
  ExpectHandedOver(run, c);
}

TEST_P(SegmentEnd, SkipHandsOverTheSameWay) {
  const auto& [c, language] = GetParam();
  StoryRun run(language);
  run.LoadBare("Bare");
  run.state().SetEnd(-1);
  run.Enter(c.stage, c.maxBefore);
  ASSERT_TRUE(run.Tap("OnClickSkip"));
  EXPECT_EQ(run.Count("sound", "AS_Click"), 1u);
  ExpectHandedOver(run, c);
  EXPECT_FALSE(run.state().GetShowReview());
}

INSTANTIATE_TEST_SUITE_P(PartsTwoAndThree, SegmentEnd,
                         testing::Combine(testing::ValuesIn(kEnds), testing::Values("English", "Korean")));

// Skip works whatever the stage is doing: during an animation and with the log open.
TEST(SegmentEndSkip, WorksWhileAPortraitAnimates) {
  StoryRun run;
  StoryController& story = run.Enter(171, 17);
  run.PlayTo(269);
  ASSERT_FALSE(story.bLoadEnd);
  ASSERT_TRUE(run.Tap("OnClickSkip"));
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), "18.Ch18");
  EXPECT_EQ(run.state().GetMaxChapter(), 18);
}

TEST(SegmentEndSkip, WorksWithTheLogOpen) {
  StoryRun run;
  StoryController& story = run.Enter(152, 16);
  ASSERT_TRUE(run.Tap("OnClickLog"));
  ASSERT_TRUE(story.bLog);
  ASSERT_TRUE(run.Tap("OnClickSkip"));
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), "16.Ch16");
  EXPECT_EQ(run.state().GetStage(), 161);
}

// The line spoken by a character of the stage's tables finds that character on
// stage: the scripts and the cues agree on who stands where.
TEST(SegmentSpeakers, EverySpeakerWithAPortraitIsOnStageWhenSpeaking) {
  for (const char* language : {"English", "Korean"}) {
    for (const EndCase& c : kEnds) {
      if (c.stage == 101 && c.maxBefore == 12) continue;
      if (c.stage == 141 && c.maxBefore == 16) continue;
      StoryRun run(language);
      StoryController& story = run.Enter(c.stage, c.maxBefore);
      std::set<std::string> offstage;
      while (story.iCurrentIndex <= story.iEndIndex) {
        const auto& line = story.SD_Data.Llist[static_cast<size_t>(story.iCurrentIndex)];
        // Let the line's cues bring their portraits on before looking.
        ASSERT_TRUE(run.Settle()) << c.stage << " line " << story.iCurrentIndex;
        for (const game::story::HighlightRow& row : story.book().highlights) {
          if (std::find(row.stages.begin(), row.stages.end(), c.stage) == row.stages.end()) continue;
          if (std::find(row.speakers.begin(), row.speakers.end(), line.sTalker) == row.speakers.end()) continue;
          bool anyShown = false;
          for (std::string_view portrait : row.portraits)
            anyShown = anyShown || run.Shown("GO_" + std::string(portrait));
          if (!anyShown) offstage.insert(std::to_string(story.iCurrentIndex) + " " + line.sTalker);
          break;
        }
        if (story.iCurrentIndex == story.iEndIndex) break;
        run.TapScreen();
      }
      EXPECT_TRUE(offstage.empty()) << language << " stage " << c.stage << ": " << testing::PrintToString(offstage);
    }
  }
}

}  // namespace
}  // namespace later_story
