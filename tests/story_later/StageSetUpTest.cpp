// How each Part 2 and Part 3 stage stands when its scene has started: the segment
// found in the real script, the title card or the second segment's opening
// portrait, the review window of chapter 11 and the rain of chapter 16.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "story_later/LaterStory.h"

namespace later_story {
namespace {

struct SetUpCase {
  int stage;
  int firstLine;  // the line after the segment's "[start]"
  int lastLine;   // the line before its "[end]"
  const char* cardLabel;  // English title card label; empty for a second segment
  const char* entering;   // the portrait a second segment opens with
  const char* picture;    // and its picture
};

void PrintTo(const SetUpCase& c, std::ostream* os) { *os << "stage " << c.stage; }

constexpr SetUpCase kSetUps[] = {
    {81, 1, 53, "Chapter 8", "", ""},
    {82, 56, 117, "", "GO_Pig", "Img_Character/39"},
    {91, 120, 170, "Chapter 9", "", ""},
    {92, 173, 236, "", "GO_Duck", "Img_Character/41"},
    {101, 239, 366, "Chapter 10", "", ""},
    {111, 369, 412, "Chapter 11", "", ""},
    {112, 415, 490, "", "GO_Cow", "Img_Character/43"},
    {121, 493, 537, "Chapter 12", "", ""},
    {122, 540, 618, "", "GO_Rachel", "Img_Character/46"},
    {131, 621, 718, "Chapter 13", "", ""},
    {141, 1, 78, "Chapter 14", "", ""},
    {151, 81, 116, "Chapter 15", "", ""},
    {152, 119, 137, "", "GO_Leah", "Img_Character/31"},
    {161, 140, 200, "Chapter 16", "", ""},
    {162, 203, 259, "", "GO_Fiona", "Img_Character/48"},
    {171, 262, 370, "Chapter 17", "", ""},
    {181, 373, 415, "Chapter 18", "", ""},
    {191, 418, 478, "Epilogue", "", ""},
};

class StageSetUp : public testing::TestWithParam<SetUpCase> {};

TEST_P(StageSetUp, FindsItsSegmentAndOpensOnItsFirstLine) {
  const SetUpCase& c = GetParam();
  StoryRun run;
  StoryController& story = run.Enter(c.stage);

  EXPECT_EQ(story.iStartIndex, c.firstLine);
  EXPECT_EQ(story.iEndIndex, c.lastLine);
  EXPECT_EQ(story.iCurrentIndex, c.firstLine);
  EXPECT_FALSE(story.Txt_Talk->text.empty());
  EXPECT_TRUE(run.Shown("GO_Next"));
  EXPECT_FALSE(run.Shown("GO_End"));
  EXPECT_FALSE(run.Shown("GO_CoverBackground"));
  EXPECT_FALSE(run.Shown("GO_Loading"));
  EXPECT_FALSE(run.Shown("GO_Setting"));
  EXPECT_TRUE(story.bLoadEnd);

  const std::string entering = c.entering;
  if (c.stage % 10 == 1 || c.stage == 191) {
    EXPECT_EQ(story.Txt_Chapter->text, c.cardLabel);
  }
  // Nobody stands on stage before the cues bring them on, except the enemy that a
  // second segment opens with, beaten and lit.
  for (const StoryController::Portrait& portrait : story.portraits) {
    const bool opensSegment = portrait.GO->name() == entering;
    EXPECT_EQ(portrait.GO->activeSelf(), opensSegment) << portrait.name;
  }
  if (!entering.empty()) {
    EXPECT_EQ(run.SpriteOf(entering), c.picture);
    EXPECT_TRUE(run.Lit(entering));
  }
}

INSTANTIATE_TEST_SUITE_P(PartsTwoAndThree, StageSetUp, testing::ValuesIn(kSetUps));

// The second segments follow their battle and open without a title card.
std::vector<SetUpCase> SecondSegments() {
  std::vector<SetUpCase> cases;
  for (const SetUpCase& c : kSetUps)
    if (c.stage % 10 == 2) cases.push_back(c);
  return cases;
}

class SecondSegmentStart : public testing::TestWithParam<SetUpCase> {};

TEST_P(SecondSegmentStart, ShowsItsFirstLineAtOnce) {
  const SetUpCase& c = GetParam();
  StoryRun run;
  run.LoadBare("Bare");
  run.state().SetStage(c.stage);
  run.Load(std::string(game::FindStage(c.stage)->scene));
  run.Frame();
  StoryController& story = run.story();
  EXPECT_EQ(story.iCurrentIndex, c.firstLine);
  EXPECT_FALSE(run.Shown("GO_CoverBackground"));
  // The opening portrait's entrance holds the cursor until it has played; its end
  // at the first line (no end cue, no move there) frees it.
  EXPECT_FALSE(story.bLoadEnd);
  run.Wait(0.5f);
  EXPECT_TRUE(story.bLoadEnd);
  EXPECT_TRUE(run.Shown("GO_Next"));
}

INSTANTIATE_TEST_SUITE_P(PartsTwoAndThree, SecondSegmentStart, testing::ValuesIn(SecondSegments()));

TEST(StageSetUpKorean, TitleCardAndNamesComeFromTheKoreanScript) {
  StoryRun run("Korean");
  StoryController& story = run.Enter(131);
  EXPECT_EQ(story.Txt_Chapter->text, "13 장");
  EXPECT_EQ(story.Txt_ChapterName->text, "피의 역사");
  EXPECT_EQ(story.sLanguage, "Korean");
  run.PlayTo(624);
  EXPECT_EQ(story.Txt_Talker->text, "린다");
}

TEST(StageSetUpJapanese, ReadsTheEnglishScript) {
  StoryRun run("Japanese");
  StoryController& story = run.Enter(181);
  EXPECT_EQ(story.Txt_ChapterName->text, "The Chaser");
  run.PlayTo(376);
  EXPECT_EQ(story.Txt_Talker->text, "Liam");
}

TEST(ReviewWindow, StandsHiddenInChapterElevenOnly) {
  for (int stage : {111, 112}) {
    StoryRun run;
    StoryController& story = run.Enter(stage);
    ASSERT_NE(story.GO_Review, nullptr) << stage;
    EXPECT_FALSE(story.GO_Review->activeSelf()) << stage;
    EXPECT_FALSE(run.state().GetShowReview());
  }
  for (int stage : {101, 121}) {
    StoryRun run;
    EXPECT_EQ(run.Enter(stage).GO_Review, nullptr) << stage;
  }
}

TEST(Rain, FallsInChapterSixteenUntilTheWitchIsBeaten) {
  StoryRun before;
  before.Enter(161);
  auto* rainBefore = before.Object("PS_Rain").GetComponent<engine::ParticleSystem>();
  ASSERT_NE(rainBefore, nullptr);
  before.Wait(2);
  EXPECT_TRUE(rainBefore->isPlaying());
  EXPECT_FALSE(rainBefore->particles().empty());

  StoryRun after;
  after.Enter(162);
  auto* rainAfter = after.Object("PS_Rain").GetComponent<engine::ParticleSystem>();
  after.Wait(2);
  EXPECT_FALSE(rainAfter->isPlaying());
  EXPECT_TRUE(rainAfter->particles().empty());
  // The rest of the second segment's opening: Eva in her rain cloak, still off stage.
  EXPECT_EQ(after.SpriteOf("GO_Eva"), "Img_Character/04");
  EXPECT_FALSE(after.Shown("GO_Eva"));
}

}  // namespace
}  // namespace later_story
