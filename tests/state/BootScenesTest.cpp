// The intro hands over to the main menu; the ending shows the Part just finished
// and goes back to the menu on a tap once it has played, or at once on Back.

#include <gtest/gtest.h>

#include "support/Game.h"

namespace {

using testing_support::GameRun;

TEST(Intro, PresentsTheTitleThenLoadsTheMenuAndIgnoresBack) {
  GameRun run;
  run.Load("01.Intro");
  run.Frame();
  EXPECT_NE(run.LastOf("music").find("Music/Menu"), std::string::npos);
  run.Press(engine::Key::Back);
  EXPECT_FALSE(run.engine().quitRequested());
  run.Wait(2.5f);
  EXPECT_EQ(run.engine().scenes().activeName(), "01.Intro");
  run.Wait(1);
  EXPECT_EQ(run.engine().scenes().activeName(), "02.Menu");
  // The menu track the intro started runs on without a restart (when there is a
  // clip to play at all).
  if (run.state().IsPlayMusic()) {
    EXPECT_EQ(run.Count("music", "\"play\""), 1u);
  }
}

struct EndRun : GameRun {
  explicit EndRun(int ending) {
    Load("01.Intro");
    Frame();
    state().SetEnd(ending);
    Load("03.End");
    Frame();
  }
};

TEST(Ending, ShowsTheGraphicOfThePartJustFinished) {
  const char* graphics[] = {"GO_Part1", "GO_Part2", "GO_Part3"};
  for (int ending = 0; ending < 3; ++ending) {
    EndRun run(ending);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run.Shown(graphics[i]), i == ending) << ending;
    EXPECT_EQ(run.Shown("GO_Background2"), ending == 2);
  }
}

TEST(Ending, OnlyTheLastPartSaysThanksInsteadOfMoreToCome) {
  std::string lines[3];
  for (int ending = 0; ending < 3; ++ending) {
    EndRun run(ending);
    lines[ending] = run.Find("GO_Continued/Txt_Continued")->GetComponent<engine::Text>()->text;
  }
  EXPECT_EQ(lines[0], "To be continued...");
  EXPECT_EQ(lines[1], lines[0]);
  EXPECT_EQ(lines[2], "Thank you for playing");
}

TEST(Ending, TapWorksOnlyOnceEverythingHasPlayed) {
  EndRun run(0);
  run.Tap("OnClickTouch");
  EXPECT_EQ(run.engine().scenes().activeName(), "03.End");
  run.Wait(4);
  EXPECT_TRUE(run.Shown("GO_Continued"));
  run.Tap("OnClickTouch");
  run.Frames(2);
  EXPECT_EQ(run.engine().scenes().activeName(), "02.Menu");
}

TEST(Ending, BackStopsTheMusicAndGoesToTheMenu) {
  EndRun run(1);
  run.Press(engine::Key::Back);
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), "02.Menu");
  EXPECT_GE(run.Count("music", "\"stop\""), 1u);
}

}  // namespace
