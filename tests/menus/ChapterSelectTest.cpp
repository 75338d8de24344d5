// The chapter lists: the buttons shown up to the highest chapter reached, the
// preselection and its stage code, the modes shared by the three lists, and Start.

#include <gtest/gtest.h>

#include "game/menus/ChapterSelectController.h"
#include "game/state/Catalogue.h"
#include "support/Game.h"

namespace {

using testing_support::GameRun;

struct ListRun : GameRun {
  // The highest chapter is set before the menu loads, so the menu starts with it already in the
  // state. The intro comes first, as in a real start.
  explicit ListRun(int maxChapter, std::string language = "English") : GameRun({.language = std::move(language)}) {
    Load("01.Intro");
    Frame();
    state().SetMaxChapter(maxChapter);
    Load("02.Menu");
    Wait(2);
  }

  // A failed tap ends only this helper, not the test that called it, so later checks may fail
  // along with it.
  void Open(int part) {
    // The Part 1 button has no field of its own and carries its handler's name.
    ASSERT_TRUE(Tap(part == 1 ? "OnClickPart1" : "Btn_Part" + std::to_string(part)));
    Frame();
  }

  // The chapter buttons of a list that are shown, by handler name.
  std::vector<std::string> ShownChapters(const std::string& list) {
    std::vector<std::string> shown;
    // The selection frame tells chapter buttons from the list's other OnClick buttons, such as the
    // modes and Start. It only has to exist, not to be shown; otherwise just the selected chapter
    // would count.
    for (const auto& child : Find(list)->children())
      if (child->activeSelf() && child->name().rfind("OnClick", 0) == 0 && child->FindChild("GO_Selected"))
        shown.push_back(child->name());
    return shown;
  }

  // Selection is read from the screen, by the visible frame, and not from the stage code, which a
  // tap on a chapter leaves alone.
  bool Selected(const std::string& list, const std::string& chapter) {
    return Shown(list + "/" + chapter + "/GO_Selected");
  }
};

TEST(ChapterSelect, ListsChaptersUpToTheHighestReachedAndPreselectsTheLatest) {
  // The count runs from the Part's first chapter to the highest reached, but no further than the
  // Part's last. Having reached 9, Part 1 still shows its eight buttons, Prologue to 7, and
  // preselects 7; Part 2 shows 8 and 9 and preselects 9.
  struct Case {
    int reached;
    int part;
    size_t buttons;
    const char* preselected;
    int stage;
  } cases[] = {
      {0, 1, 1, "OnClickPrologue", 0}, {5, 1, 6, "OnClickCh5", 51},  {9, 1, 8, "OnClickCh7", 71},
      {9, 2, 2, "OnClickCh9", 91},     {13, 2, 6, "OnClickCh13", 131}, {19, 3, 6, "OnClickEpilogue", 191},
  };
  for (const Case& c : cases) {
    ListRun run(c.reached);
    run.Open(c.part);
    const std::string list = "GO_ListPart" + std::to_string(c.part);
    EXPECT_EQ(run.ShownChapters(list).size(), c.buttons) << c.reached << " part " << c.part;
    EXPECT_TRUE(run.Selected(list, c.preselected)) << c.reached;
    // Opening the list is enough to set the stage, before any chapter is tapped. The code is the
    // chapter times ten plus one, so 5 gives 51; the Prologue is the exception with 0.
    EXPECT_EQ(run.state().GetStage(), c.stage) << c.reached;
  }
}

TEST(ChapterSelect, StartStoresStageAndModeAndLoadsAfterTheClose) {
  ListRun run(5);
  run.Open(1);
  run.Tap("GO_ListPart1/OnClickCh2");
  EXPECT_TRUE(run.Selected("GO_ListPart1", "OnClickCh2"));
  EXPECT_FALSE(run.Selected("GO_ListPart1", "OnClickCh5"));
  EXPECT_EQ(run.state().GetStage(), 51);  // selecting alone sets nothing
  run.Tap("GO_ListPart1/OnClickHard");
  run.Tap("GO_ListPart1/OnClickStart");
  // No frame has passed since the tap, so the sound, the music's stop, the stage and the mode must
  // all come from the tap itself. Only the scene change waits.
  EXPECT_EQ(run.Count("sound", "AS_Play"), 1u);
  EXPECT_NE(run.LastOf("music").find("\"stop\""), std::string::npos);
  EXPECT_EQ(run.state().GetStage(), 21);
  EXPECT_EQ(run.state().GetMode(), 2);
  // The default of -1 cannot be mistaken for a mode, so this passes only if Start really wrote the
  // preference.
  EXPECT_EQ(run.engine().prefs().GetInt("Mode", -1), 2);
  // The two waits bracket the load: the menu must still be there after 0.2 and chapter 2 must have
  // replaced it by 0.6.
  run.Wait(0.2f);
  EXPECT_EQ(run.engine().scenes().activeName(), "02.Menu");
  run.Wait(0.4f);
  EXPECT_EQ(run.engine().scenes().activeName(), "02.Ch2");
}

TEST(ChapterSelect, ModeIsSharedByTheListsAndSelectionKeptWithinAVisit) {
  ListRun run(9);
  run.Open(1);
  run.Tap("GO_ListPart1/OnClickEasy");
  run.Tap("GO_ListPart1/OnClickCh3");
  run.Tap("GO_ListPart1/OnClickClose");
  // Leaves the first list time to close before the menu button of the next one is tapped.
  run.Wait(0.5f);
  run.Open(2);
  // Easy was chosen in the Part 1 list, yet its mark must show here. Normal's mark is checked too,
  // because a list that lit one without clearing the other would show two modes.
  EXPECT_TRUE(run.Shown("GO_ListPart2/OnClickEasy/GO_Check1"));
  EXPECT_FALSE(run.Shown("GO_ListPart2/OnClickNormal/GO_Check2"));
  run.Tap("GO_ListPart2/OnClickClose");
  run.Wait(0.5f);
  run.Open(1);
  // The menu was not reloaded in between, so the choice of chapter 3 must hold; a fresh
  // preselection would have gone back to 7.
  EXPECT_TRUE(run.Selected("GO_ListPart1", "OnClickCh3"));
}

TEST(ChapterSelect, EveryPartTheListNamesCarriesThatName) {
  // With 19 reached no chapter is held back. The lists are looked up without being opened, so
  // their fields must be filled before the first opening.
  ListRun run(19);
  for (const char* list : {"GO_ListPart1", "GO_ListPart2", "GO_ListPart3"}) {
    SCOPED_TRACE(list);
    const auto& c = *run.Find(list)->GetComponent<game::ChapterSelectController>();
    const std::pair<const engine::Component*, const char*> fields[] = {
        {c.Txt_Easy, "Txt_Easy"}, {c.Txt_Normal, "Txt_Normal"}, {c.Txt_Hard, "Txt_Hard"},
        {c.Txt_Start, "Txt_Start"}, {c.Txt_Back, "Txt_Back"}};
    for (const auto& [label, name] : fields) {
      // Stops the test at an unset label, since the next line reads through the pointer.
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->gameObject().name(), name);
    }
    const std::pair<const engine::GameObject*, const char*> marks[] = {
        {c.GO_Check1, "GO_Check1"}, {c.GO_Check2, "GO_Check2"}, {c.GO_Check3, "GO_Check3"}};
    for (const auto& [mark, name] : marks) EXPECT_EQ(mark->name(), name);
    // The index counts within the list, while the label's name follows the chapter number: in Part
    // 2, which begins at 8, index 1 is chapter 9.
    for (int i = 0; i < c.ChapterCount(); ++i)
      EXPECT_EQ(c.Txt_Chapters[static_cast<size_t>(i)]->gameObject().name(),
                game::ChapterSelectController::ChapterLabelName(c.data().firstChapter + i));
  }
}

TEST(ChapterSelect, OnlyKoreanHasItsOwnLabelsJapaneseReadsEnglishThroughout) {
  // The expected titles come from the catalogue, so rewording one does not break this test; the
  // other labels are spelled out below.
  const game::ChapterTitle& prologue = *game::TitleOfChapter(0);
  struct Case {
    const char* language;
    std::string_view heading, chapter, easy, start, back;
  } cases[] = {
      {"Korean", "파트 1", prologue.selectKorean, "쉬움", "시작", "뒤로"},
      {"Japanese", "Part 1", prologue.selectEnglish, "Easy", "Start", "Back"},
      {"English", "Part 1", prologue.selectEnglish, "Easy", "Start", "Back"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The language is fixed when a run is made, so each case needs its own. With 0 reached, the
    // Prologue is the one chapter listed.
    ListRun run(0, c.language);
    run.Open(1);
    auto text = [&run](const std::string& label) {
      return run.Find("GO_ListPart1/" + label)->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(text("Txt_Part"), c.heading);
    EXPECT_EQ(text("OnClickPrologue/Txt_Prologue"), c.chapter);
    EXPECT_EQ(text("OnClickEasy/Txt_Easy"), c.easy);
    EXPECT_EQ(text("OnClickStart/Txt_Start"), c.start);
    EXPECT_EQ(text("OnClickClose/Txt_Back"), c.back);
  }
}

}  // namespace
