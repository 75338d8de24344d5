// The one-time review request at the end of chapter 11: asked on the tap past the
// last line of the second segment, saved at once, freezing the scene, with the Back
// key belonging to the request while it is up; Skip never asks.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "story_later/LaterStory.h"

namespace later_story {
namespace {

// Index of the first recorded line of `event` that contains `text`, or -1.
int IndexOf(StoryRun& run, const std::string& event, const std::string& text) {
  const auto& lines = run.recorder().lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("\"event\":\"" + event + "\"") != std::string::npos && lines[i].find(text) != std::string::npos)
      return static_cast<int>(i);
  return -1;
}

class ReviewRequest : public testing::Test {
 protected:
  // Chapter 11's last line on screen, as after the battle against the spy.
  void SetUp() override {
    story_ = &run_.Enter(112);
    run_.PlayTo(story_->iEndIndex);
    ASSERT_TRUE(run_.Settle());
    run_.recorder().Clear();
  }

  StoryRun run_;
  StoryController* story_ = nullptr;
};

TEST_F(ReviewRequest, FirstTimeAsksAndKeepsTheSceneOnItsLastLine) {
  const std::string lastLine = story_->Txt_Talk->text;
  run_.TapScreen();

  EXPECT_TRUE(run_.state().GetReview());
  EXPECT_TRUE(run_.state().GetShowReview());
  EXPECT_TRUE(run_.Shown("GO_Review"));
  EXPECT_EQ(run_.engine().timeScale(), 0.0f);
  EXPECT_EQ(run_.engine().scenes().activeName(), "11.Ch11");
  EXPECT_EQ(run_.state().GetStage(), 112);
  EXPECT_EQ(story_->Txt_Talk->text, lastLine);
  // In this order: the click, the flag written and saved, then the freeze.
  const int click = IndexOf(run_, "sound", "AS_Click");
  const int stored = IndexOf(run_, "pref", "\"key\":\"Review\"");
  const int saved = IndexOf(run_, "save", "");
  const int frozen = IndexOf(run_, "timescale", "\"value\":0}");
  ASSERT_GE(click, 0);
  EXPECT_LT(click, stored);
  EXPECT_LT(stored, saved);
  EXPECT_LT(saved, frozen);
  EXPECT_EQ(run_.Count("scene"), 0u);
}

TEST_F(ReviewRequest, BackClosesTheRequestNotTheSettings) {
  run_.TapScreen();
  run_.Press(engine::Key::Back);
  EXPECT_FALSE(run_.Shown("GO_Setting"));
  EXPECT_FALSE(run_.state().GetShowOptionPopup());
  run_.Wait(0.6f);  // the close animation runs on real time
  EXPECT_FALSE(run_.Shown("GO_Review"));
  EXPECT_FALSE(run_.state().GetShowReview());
  EXPECT_EQ(run_.engine().timeScale(), 1.0f);
  EXPECT_EQ(run_.engine().scenes().activeName(), "11.Ch11");
  // With the request gone the Back key opens the settings again.
  run_.Press(engine::Key::Back);
  EXPECT_TRUE(run_.Shown("GO_Setting"));
}

TEST_F(ReviewRequest, TheTapAfterClosingGoesOnToChapterTwelve) {
  run_.TapScreen();
  ASSERT_TRUE(run_.Tap("GO_Review/OnClickClose"));
  run_.Wait(0.6f);
  ASSERT_FALSE(run_.state().GetShowReview());
  run_.TapScreen();
  run_.Frame();
  EXPECT_EQ(run_.engine().scenes().activeName(), "12.Ch12");
  EXPECT_EQ(run_.state().GetStage(), 121);
}

TEST_F(ReviewRequest, NeverAsksASecondTime) {
  run_.state().SetReview(true);
  run_.TapScreen();
  run_.Frame();
  EXPECT_FALSE(run_.state().GetShowReview());
  EXPECT_EQ(run_.engine().scenes().activeName(), "12.Ch12");
}

TEST_F(ReviewRequest, AStoreWithoutReviewPageNeverAsks) {
  run_.state().iMarket = 3;
  run_.TapScreen();
  run_.Frame();
  EXPECT_FALSE(run_.state().GetReview());
  EXPECT_EQ(run_.engine().scenes().activeName(), "12.Ch12");
}

TEST_F(ReviewRequest, SkipNeverAsks) {
  ASSERT_TRUE(run_.Tap("OnClickSkip"));
  run_.Frame();
  EXPECT_FALSE(run_.state().GetReview());
  EXPECT_FALSE(run_.state().GetShowReview());
  EXPECT_EQ(run_.engine().scenes().activeName(), "12.Ch12");
  EXPECT_EQ(run_.state().GetStage(), 121);
}

}  // namespace
}  // namespace later_story
