// The main menu: Part locks from the highest chapter reached, texts by language,
// the store link by market, share, exit, and the Back key with and without popups.

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/Game.h"

namespace {

using testing_support::GameRun;

// The chapter is set before the menu scene is loaded, so the menu starts with it already in the
// state. A test that needs another chapter builds another run.
struct MenuRun : GameRun {
  explicit MenuRun(int maxChapter = 0, std::string language = "English")
      : GameRun({.language = std::move(language)}) {
    Load("01.Intro");
    Frame();
    state().SetMaxChapter(maxChapter);
    Load("02.Menu");
    // Two seconds outlast the landing of the title, which the subtitle waits for. A shorter wait
    // would break the subtitle checks further down.
    Wait(2);
  }

  // The name must belong to an object that carries a Button, because neither lookup is checked
  // before it is used.
  bool Reacts(const std::string& button) { return Find(button)->GetComponent<engine::Button>()->interactable; }
  std::string Picture(const std::string& object) {
    const auto& sprite = Find(object)->GetComponent<engine::Image>()->sprite;
    return sprite ? sprite->path : std::string();
  }
};

TEST(MainMenu, PartLocksFollowTheHighestChapterReached) {
  // The cases sit on both sides of each threshold: 7 and 8 for Part 2, 13 and 14 for Part 3. The
  // values 0 and 19 cover a new player and one far past both.
  struct Case {
    int reached;
    bool part2, part3;
  } cases[] = {{0, false, false}, {7, false, false}, {8, true, false}, {13, true, false}, {14, true, true}, {19, true, true}};
  for (const Case& c : cases) {
    MenuRun run(c.reached);
    EXPECT_EQ(run.Reacts("Btn_Part2"), c.part2) << c.reached;
    EXPECT_EQ(run.Reacts("Btn_Part3"), c.part3) << c.reached;
    // The lock picture must be the exact opposite of the button's state. At 8 chapters, Part 2
    // reacts and has no lock, while Part 3 still shows its own.
    EXPECT_EQ(run.Shown("GO_Lock2"), !c.part2) << c.reached;
    EXPECT_EQ(run.Shown("GO_Lock3"), !c.part3) << c.reached;
  }
}

TEST(MainMenu, OpenPartsShowTheirOpenPictures) {
  // One run at a time: the game state's instance belongs to the process.
  engine::SpriteRef lockedPicture;
  {
    // Chapter 3 is below the 8 that opens Part 2, so this run supplies the locked picture. The
    // inner block ends the run before the next one starts.
    MenuRun locked(3);
    lockedPicture = locked.Find("Btn_Part2")->GetComponent<engine::Image>()->sprite;
  }
  MenuRun open(14);
  const auto& sheet = open.engine().resources().LoadSheet("Img_Main/UIMain");
  // Entries 7 and 8 are read below, so the sheet needs at least nine.
  if (sheet.size() < 9) GTEST_SKIP() << "the menu sheet has not been generated";
  EXPECT_EQ(open.Find("Btn_Part2")->GetComponent<engine::Image>()->sprite, sheet[7]);
  EXPECT_EQ(open.Find("Btn_Part3")->GetComponent<engine::Image>()->sprite, sheet[8]);
  // Without this check the test would also pass if Part 2 wore its open picture while still
  // locked.
  EXPECT_NE(lockedPicture, sheet[7]);
}

TEST(MainMenu, WithoutItsSheetAnOpenPartShowsAMissingPictureNotARectangle) {
  // MenuRun takes no asset folder, so its steps are repeated here on a plain GameRun.
  GameRun run({.assets = "/nonexistent-assets"});
  run.Load("01.Intro");
  run.Frame();
  run.state().SetMaxChapter(14);
  run.Load("02.Menu");
  run.Frames(2);
  for (const char* part : {"Btn_Part2", "Btn_Part3"}) {
    const auto& sprite = run.Find(part)->GetComponent<engine::Image>()->sprite;
    // A null sprite and an empty one are different results here: the part must hold a sprite
    // object that has no picture in it. The assertion also keeps the next line from reading
    // through null.
    ASSERT_NE(sprite, nullptr) << part;
    EXPECT_TRUE(sprite->empty()) << part;
  }
}

TEST(MainMenu, TitleAndLabelsInThePlayersLanguage) {
  // French stands for a language without a title of its own: it gets the E objects and the English
  // label.
  struct Case {
    const char* language;
    const char* title;
    const char* subject;
    const char* part1;
  } cases[] = {{"Korean", "GO_TitleK", "GO_SubjectK", "파트 1"},
               {"Japanese", "GO_TitleJ", "GO_SubjectJ", "パート 1"},
               {"French", "GO_TitleE", "GO_SubjectE", "Part 1"}};
  for (const Case& c : cases) {
    MenuRun run(0, c.language);
    // All three titles are looked at in each run, so a second title left showing fails as well.
    // For Japanese, only GO_TitleJ may be shown.
    for (const char* title : {"GO_TitleK", "GO_TitleJ", "GO_TitleE"})
      EXPECT_EQ(run.Shown(std::string("GO_Title/") + title), std::string(title) == c.title) << c.language;
    // The subtitle of the language appears once the title has landed.
    for (const char* subject : {"GO_SubjectK", "GO_SubjectJ", "GO_SubjectE"})
      EXPECT_EQ(run.Shown(std::string("GO_Title/") + subject), std::string(subject) == c.subject) << c.language;
    EXPECT_EQ(run.Find("Txt_Part1")->GetComponent<engine::Text>()->text, c.part1);
    EXPECT_TRUE(run.Shown("GO_Copyright"));
  }
}

TEST(MainMenu, StoreLinkByMarket) {
  struct Case {
    int market;
    bool opens;
  } cases[] = {{0, true}, {1, true}, {2, true}, {3, false}};
  for (const Case& c : cases) {
    MenuRun run;
    // The market changes after the menu has loaded, so the link has to be chosen at the tap and
    // not at the start of the scene.
    run.state().iMarket = c.market;
    run.Tap("OnClickAdsList");
    EXPECT_EQ(run.Count("url"), c.opens ? 1u : 0u) << c.market;
    // The click is heard even for market 3, where no link opens.
    EXPECT_EQ(run.Count("sound", "AS_Click"), 1u);
  }
  std::vector<std::string> links;
  for (int market = 0; market < 3; ++market) {
    MenuRun run;
    run.state().iMarket = market;
    run.Tap("OnClickAdsList");
    // Only the part from the url field onward is kept, so a difference earlier in the trace entry
    // cannot make two equal links look different.
    links.push_back(run.LastOf("url").substr(run.LastOf("url").find("\"url\":")));
  }
  EXPECT_NE(links[0], links[1]);
  EXPECT_NE(links[1], links[2]);
}

TEST(MainMenu, ExitClicksAndQuitsBackQuitsSilently) {
  MenuRun byButton;
  byButton.Tap("OnClickExit");
  EXPECT_TRUE(byButton.engine().quitRequested());
  EXPECT_EQ(byButton.Count("sound", "AS_Click"), 1u);

  MenuRun byKey;
  // The total is taken before the key press and covers every sound, so a sound of any name on Back
  // would fail the test.
  const size_t sounds = byKey.Count("sound");
  byKey.Press(engine::Key::Back);
  EXPECT_TRUE(byKey.engine().quitRequested());
  EXPECT_EQ(byKey.Count("sound"), sounds);
}

// Leaving for another app and coming back is no Back: the menu stays as it was.
TEST(MainMenu, LeavingTheGameNeitherQuitsNorOpensAPopup) {
  MenuRun run;
  run.Press(engine::Key::Pause);
  run.Wait(0.5f);
  EXPECT_FALSE(run.engine().quitRequested());
  EXPECT_FALSE(run.Shown("GO_Setting"));
}

TEST(MainMenu, BackClosesTheOpenPopupFirstThenQuits) {
  for (const char* opener : {"OnClickSettings", "OnClickPart1"}) {
    MenuRun run;
    run.Tap(opener);
    run.Press(engine::Key::Back);
    EXPECT_FALSE(run.engine().quitRequested()) << opener;
    EXPECT_EQ(run.Count("sound", "AS_Back"), 1u) << opener;
    // The closing popup still takes the Back key, so the second press must wait until the
    // animation is over to reach the menu.
    run.Wait(0.5f);
    EXPECT_FALSE(run.Shown("GO_Setting") || run.Shown("GO_ListPart1")) << opener;
    run.Press(engine::Key::Back);
    EXPECT_TRUE(run.engine().quitRequested()) << opener;
  }
}

TEST(MainMenu, ShareSendsTheTitleAndLinkToTheClipboard) {
  MenuRun run;
  run.Tap("OnClickShare");
  run.Wait(0.2f);
  ASSERT_EQ(run.Count("clipboard"), 1u);
  EXPECT_NE(run.LastOf("clipboard").find("https://"), std::string::npos);
  EXPECT_EQ(run.Count("sound", "AS_Click"), 1u);
}

TEST(MainMenu, ACopiedShareSaysSoForAMomentInThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* note;
  } cases[] = {{"Korean", "클립보드에 복사했습니다"}, {"Japanese", "クリップボードにコピーしました"},
               {"French", "Copied to the clipboard"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    MenuRun run(0, c.language);
    EXPECT_FALSE(run.Shown("GO_Copied"));
    run.Tap("OnClickShare");
    EXPECT_FALSE(run.Shown("GO_Copied")) << "before the share was made";
    run.Wait(0.2f);
    ASSERT_EQ(run.Count("clipboard"), 1u);
    EXPECT_TRUE(run.Shown("GO_Copied"));
    EXPECT_EQ(run.Find("GO_Copied/Txt_Copied")->GetComponent<engine::Text>()->text, c.note);
    // Leaving out the time the taps take, the second share comes at about 0.2 + 1 = 1.2 s. The
    // note must still be up at 2.7 s, 1.5 s after that share, and gone at 4.2 s, 3 s after it.
    run.Wait(1);
    run.Tap("OnClickShare");  // a second share keeps it up afresh
    run.Wait(1.5f);
    EXPECT_TRUE(run.Shown("GO_Copied"));
    run.Wait(1.5f);
    EXPECT_FALSE(run.Shown("GO_Copied"));
    // It never stood in the way of a tap.
    EXPECT_FALSE(run.Find("GO_Copied")->GetComponent<engine::Image>()->raycastTarget);
  }
}

TEST(MainMenu, ReturningWithMusicRunningDoesNotRestartIt) {
  MenuRun run;
  if (!run.state().IsPlayMusic()) GTEST_SKIP() << "the music clips have not been generated";
  const size_t plays = run.Count("music", "\"play\"");
  run.Load("02.Menu");
  run.Frames(2);
  EXPECT_EQ(run.Count("music", "\"play\""), plays);
  // This is the counterpart of the check above: with the music stopped, the same load must start
  // it exactly once.
  run.state().StopMusic();
  run.Load("02.Menu");
  run.Frames(2);
  EXPECT_EQ(run.Count("music", "\"play\""), plays + 1);
}

}  // namespace
