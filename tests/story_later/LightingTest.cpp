// Who lights up for whom in Parts 2 and 3: the rabbit who answers to her true name
// only once it is out, the witch's two portraits lit together, and lines that light
// a portrait whoever speaks them.

#include <gtest/gtest.h>

#include <algorithm>

#include "story_later/LaterStory.h"

namespace later_story {
namespace {

// Shows the current line again as if `speaker` said it.
void Say(StoryRun& run, const std::string& speaker) {
  StoryController& story = run.story();
  story.SD_Data.Llist[static_cast<size_t>(story.iCurrentIndex)].sTalker = speaker;
  story.ProcessText();
}

struct RabbitCase {
  int stage;
  int line;  // a line at which the rabbit stands on stage
  const char* speaker;
  bool lit;
};

void PrintTo(const RabbitCase& c, std::ostream* os) { *os << c.stage << " \"" << c.speaker << "\""; }

constexpr RabbitCase kRabbit[] = {
    // Chapter 11, where her name comes out: all four keys light her.
    {112, 434, "Rabbit", true},
    {112, 434, "토끼", true},
    {112, 434, "Jennifer", true},
    {112, 434, "제니퍼", true},
    // Chapter 17: she is Jennifer only.
    {171, 363, "Rabbit", false},
    {171, 363, "토끼", false},
    {171, 363, "Jennifer", true},
    {171, 363, "제니퍼", true},
};

class RabbitPortrait : public testing::TestWithParam<RabbitCase> {};

TEST_P(RabbitPortrait, AnswersToHerNames) {
  const RabbitCase& c = GetParam();
  StoryRun run;
  run.Enter(c.stage);
  run.PlayTo(c.line);
  ASSERT_TRUE(run.Settle());
  ASSERT_TRUE(run.Shown("GO_Rabbit"));
  Say(run, c.speaker);
  EXPECT_EQ(run.Lit("GO_Rabbit"), c.lit);
  EXPECT_FALSE(run.Lit("GO_Eva"));
}

INSTANTIATE_TEST_SUITE_P(PartsTwoAndThree, RabbitPortrait, testing::ValuesIn(kRabbit));

TEST(RabbitPortrait, LineThreeSixtyTwoLightsHerWhenNoEarlierRowSpeaks) {
  StoryRun run;
  run.Enter(171);
  run.PlayTo(362);
  EXPECT_TRUE(run.Lit("GO_Rabbit"));
  Say(run, "설명");
  EXPECT_TRUE(run.Lit("GO_Rabbit"));
  // A speaker of an earlier row of the table still comes first.
  Say(run, "Vodi");
  EXPECT_TRUE(run.Lit("GO_Vodi"));
  EXPECT_FALSE(run.Lit("GO_Rabbit"));
}

TEST(FionaPair, LitTogetherWithTheSecondInFront) {
  StoryRun run;
  run.Enter(162);
  run.PlayTo(241);
  ASSERT_TRUE(run.Settle());
  Say(run, "Eva");
  EXPECT_FALSE(run.Lit("GO_Fiona"));
  EXPECT_FALSE(run.Lit("GO_Fiona2"));
  Say(run, "Fiona");
  EXPECT_TRUE(run.Lit("GO_Fiona"));
  EXPECT_TRUE(run.Lit("GO_Fiona2"));
  EXPECT_FALSE(run.Lit("GO_Linda"));
  EXPECT_GT(run.Object("GO_Fiona2").SiblingIndex(), run.Object("GO_Fiona").SiblingIndex());
  Say(run, "피오나");
  EXPECT_TRUE(run.Lit("GO_Fiona2"));
}

TEST(FionaPair, ForcedLinesLightBothAndNeverShowAHiddenOne) {
  StoryRun run;
  run.Enter(161);
  run.PlayTo(147);
  EXPECT_TRUE(run.Lit("GO_Fiona"));
  EXPECT_TRUE(run.Lit("GO_Fiona2"));
  EXPECT_FALSE(run.Shown("GO_Fiona2"));
}

// Narration and the lines of characters without a portrait light nobody.
TEST(Lighting, NarrationLeavesEveryPortraitGrey) {
  StoryRun run;
  run.Enter(122);
  run.PlayTo(583);
  ASSERT_TRUE(run.Settle());
  Say(run, "설명");
  for (const game::story::GreySet& set : run.story().book().greys) {
    if (std::find(set.stages.begin(), set.stages.end(), 122) == set.stages.end()) continue;
    for (std::string_view portrait : set.portraits) EXPECT_FALSE(run.Lit("GO_" + std::string(portrait))) << portrait;
  }
  EXPECT_FALSE(run.Shown("GO_Talker"));
}

}  // namespace
}  // namespace later_story
