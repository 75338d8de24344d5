// The line cursor: finding the segment, one line a tap, the indicators, speaker
// names, greying and highlighting, and the end of the segment.

#include <gtest/gtest.h>

#include "StoryRun.h"

namespace {

using story_test::FixtureAssets;
using story_test::Line;
using story_test::Script;
using story_test::StoryRun;
using story_test::WithAssets;

// The Prologue's segment placed away from its cue lines, so that only the cursor acts.
struct LookupCase {
  const char* name;
  std::map<int, Line> markers;
  int start, end;
};

class SegmentLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SegmentLookup, FindsTheSegmentBetweenItsMarkers) {
  const LookupCase& c = GetParam();
  FixtureAssets assets(Script(120, c.markers), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  EXPECT_EQ(run.story().iStartIndex, c.start);
  EXPECT_EQ(run.story().iEndIndex, c.end);
  EXPECT_EQ(run.story().iCurrentIndex, c.start);
}

const Line kStart{"prologue", "[start]"}, kEnd{"prologue", "[end]"};
INSTANTIATE_TEST_SUITE_P(
    Story, SegmentLookup,
    ::testing::Values(LookupCase{"plain", {{100, kStart}, {105, kEnd}}, 101, 104},
                      LookupCase{"later_start_wins", {{100, kStart}, {102, kStart}, {106, kEnd}}, 103, 105},
                      LookupCase{"other_tags_skipped", {{90, {"ch1_1", "[start]"}}, {100, kStart}, {105, kEnd}, {110, {"ch1_1", "[end]"}}}, 101, 104},
                      LookupCase{"no_end", {{100, kStart}}, 101, 0},
                      LookupCase{"no_start", {{105, kEnd}}, 0, 104},
                      LookupCase{"no_markers", {}, 0, 0},
                      LookupCase{"case_sensitive_tag", {{100, {"Prologue", "[start]"}}, {105, {"Prologue", "[end]"}}}, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LineCursor, PlaysASegmentToItsEndTapByTap) {
  FixtureAssets assets(Script(120, {{100, kStart}, {101, {"설명", "Quiet morning."}}, {104, {"Rachel", "Last words."}}, {105, kEnd}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  // Taps are kept away while the title card is up.
  run.TapScreen();
  EXPECT_EQ(run.story().iCurrentIndex, 101);
  run.PassTitleCard();

  EXPECT_TRUE(run.Shown("GO_Next"));
  EXPECT_FALSE(run.Shown("GO_End"));
  EXPECT_FALSE(run.Shown("GO_Talker"));  // narration has no name
  EXPECT_EQ(run.story().Txt_Talk->text, "Quiet morning.");

  run.TapScreen();
  EXPECT_TRUE(run.Shown("GO_Talker"));
  EXPECT_EQ(run.story().Txt_Talker->text, "Sima");
  EXPECT_EQ(run.story().Txt_Talk->text, "line 102");
  run.TapScreen();
  run.TapScreen();
  EXPECT_EQ(run.story().iCurrentIndex, 104);
  EXPECT_FALSE(run.Shown("GO_Next"));
  EXPECT_TRUE(run.Shown("GO_End"));
  EXPECT_EQ(run.story().Txt_Talk->text, "Last words.");
  EXPECT_EQ(run.story().LogEntries(), 4);

  // Past the end: no new text, the segment's end (the Prologue goes on to chapter 1).
  run.state().SetMaxChapter(0);
  run.TapScreen();
  EXPECT_EQ(run.story().Txt_Talk->text, "Last words.");
  EXPECT_EQ(run.story().LogEntries(), 4);
  EXPECT_EQ(run.state().GetMaxChapter(), 1);
  EXPECT_EQ(run.state().GetStage(), 11);
  run.Frame();
  EXPECT_EQ(run.engine().scenes().activeName(), "01.Ch1");
}

TEST(LineCursor, OneLineSegmentEndsOnTheFirstTap) {
  FixtureAssets assets(Script(120, {{100, kStart}, {102, kEnd}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue", 5);
  run.PassTitleCard();
  EXPECT_TRUE(run.Shown("GO_Next"));
  EXPECT_FALSE(run.Shown("GO_End"));
  run.TapScreen();
  EXPECT_FALSE(run.Shown("GO_End"));
  EXPECT_EQ(run.state().GetStage(), 11);
  EXPECT_EQ(run.state().GetMaxChapter(), 5);  // a replay never changes progress
}

TEST(LineCursor, MissingScriptGivesAnEmptyHarmlessStage) {
  FixtureAssets assets("", "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  EXPECT_EQ(run.story().LogEntries(), 0);
  run.TapScreen();  // the segment's end, as for a script without markers
  EXPECT_EQ(run.state().GetStage(), 11);
}

TEST(LineCursor, LanguagePicksTheScript) {
  const std::map<int, Line> english = {{0, kStart}, {5, {"Sima", "English"}}, {87, kEnd}};
  const std::map<int, Line> korean = {{0, kStart}, {5, {"시마", "한국어"}}, {87, kEnd}};
  FixtureAssets assets(Script(90, english), Script(90, korean));
  for (const auto& [language, name] : {std::pair{"Japanese", "Sima"}, std::pair{"French", "Sima"}, std::pair{"Korean", "시마"}}) {
    StoryRun run(WithAssets(assets.dir(), language));
    run.Enter(0, "00.Prologue");
    run.PassTitleCard();
    run.TapTo(5);
    EXPECT_EQ(run.story().Txt_Talker->text, name) << language;
    EXPECT_EQ(run.story().Txt_Chapter->text, std::string(language) == "Korean" ? "프롤로그" : "Prologue");
  }
}

// The Prologue's highlight table on its own lines: forced lines light whoever
// speaks, a speaker lights her portrait and greys the others.
TEST(LineCursor, HighlightsTheSpeakerAndForcedLines) {
  FixtureAssets assets(Script(90, {{0, kStart}, {4, {"설명", "Sima runs in."}}, {6, {"Rachel", "Quiet."}},
                                   {7, {"Rachel", "Again."}}, {8, {"Nobody", "Who?"}}, {25, {"설명", "The queen."}},
                                   {87, kEnd}}),
                       "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};

  auto lit = [&](const char* name) {
    const engine::Color c = run.ColourOf(name);
    return c.r == 1 && c.g == 1 && c.b == 1;  // the alpha may still be entering
  };
  run.TapTo(4);  // narration, but a forced line of Sima
  EXPECT_TRUE(lit("Sima"));
  EXPECT_EQ(run.ColourOf("Rachel").r, 0.5f);
  run.TapTo(7);
  EXPECT_TRUE(lit("Rachel"));
  EXPECT_EQ(run.ColourOf("Sima"), grey);
  EXPECT_EQ(run.story().FindPortrait("Rachel")->GO->SiblingIndex(),
            static_cast<int>(run.story().FindPortrait("Rachel")->GO->parent()->children().size()) - 1);
  run.TapTo(8);  // a speaker without portrait leaves everyone grey
  for (const char* name : {"Sima", "Rachel", "Liam", "Linda", "Vodi"}) EXPECT_EQ(run.ColourOf(name), grey) << name;
  run.TapTo(25);
  EXPECT_TRUE(lit("Linda"));
  // Lighting never shows a hidden portrait.
  EXPECT_FALSE(run.Shown("GO_Vodi"));
}

TEST(LineCursor, TapsWhileHeldOrWhileTheLogIsOpenChangeNothing) {
  FixtureAssets assets(Script(90, {{0, kStart}, {87, kEnd}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  run.TapTo(4);  // Sima enters: the cursor is held for her entrance
  ASSERT_FALSE(run.story().bLoadEnd);
  EXPECT_FALSE(run.Shown("GO_Next"));
  run.TapScreen();
  EXPECT_EQ(run.story().iCurrentIndex, 4);
  ASSERT_TRUE(run.WaitReady());
  EXPECT_TRUE(run.Shown("GO_Next"));

  run.story().OnClickLog();
  const int entries = run.story().LogEntries();
  run.story().OnClickScreen();
  EXPECT_EQ(run.story().iCurrentIndex, 4);
  EXPECT_EQ(run.story().LogEntries(), entries);
}

TEST(LineCursor, SpaceAndEnterAdvanceWhereATapWould) {
  FixtureAssets assets(Script(120, {{100, kStart}, {110, kEnd}}), "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  auto at = [&run] { return run.story().iCurrentIndex; };
  run.Press(engine::Key::Space);  // the title card is up
  EXPECT_EQ(at(), 101);
  run.PassTitleCard();
  run.Press(engine::Key::Space);
  EXPECT_EQ(at(), 102);
  run.Press(engine::Key::Enter);
  EXPECT_EQ(at(), 103);
  EXPECT_EQ(run.story().Txt_Talk->text, "line 103");
  run.engine().QueueKey(engine::Key::Space);  // both at once are one tap
  run.engine().QueueKey(engine::Key::Enter);
  run.Frame();
  EXPECT_EQ(at(), 104);

  // Not under the settings popup, not even in the frame Back opens it.
  run.engine().QueueKey(engine::Key::Back);
  run.engine().QueueKey(engine::Key::Enter);
  run.Frame();
  EXPECT_TRUE(run.Shown("GO_Setting"));
  run.Press(engine::Key::Space);
  EXPECT_EQ(at(), 104);
  run.Press(engine::Key::Back);
  run.Press(engine::Key::Enter);  // still closing
  EXPECT_EQ(at(), 104);
  run.Wait(0.5f);
  run.Press(engine::Key::Enter);
  EXPECT_EQ(at(), 105);

  // Nor with the backlog open.
  ASSERT_TRUE(run.Tap("OnClickLog"));
  run.Press(engine::Key::Space);
  EXPECT_EQ(at(), 105);
  run.story().OnClickLog();
  run.Press(engine::Key::Space);
  EXPECT_EQ(at(), 106);
}

}  // namespace

namespace {

TEST(LineCursor, DumpNamesTheCursorAndTheTextOnScreen) {
  FixtureAssets assets(Script(120, {{100, kStart}, {101, {"설명", "Told."}}, {102, {"Rachel", "Said \"so\"."}}, {105, kEnd}}),
                       "");
  StoryRun run(WithAssets(assets.dir()));
  run.Enter(0, "00.Prologue");
  run.PassTitleCard();
  EXPECT_EQ(run.story().DumpKey(), "story");
  EXPECT_EQ(run.story().DumpJson(),
            "{\"iStage\":0,\"iStartIndex\":101,\"iEndIndex\":104,\"iCurrentIndex\":101,\"bLoadEnd\":true,"
            "\"bLog\":false,\"speaker\":\"\",\"line\":\"Told.\",\"log_entries\":1}");
  run.TapScreen();
  EXPECT_NE(run.story().DumpJson().find("\"speaker\":\"Rachel\",\"line\":\"Said \\\"so\\\".\",\"log_entries\":2"),
            std::string::npos)
      << run.story().DumpJson();
}

}  // namespace
