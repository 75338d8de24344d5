// The content checker on small scripts with one seeded fault each.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/story/ScriptLint.h"

namespace {

namespace story = game::story;

// Two stages: the Prologue with a cue on line 3 and Sima lit on line 4, and
// chapter 1 (Eva and Sima) with a cue on line 8.
const story::StoryBook& Book() {
  // Built on the first call and kept for the rest of the run, so the tests share one book and the
  // returned reference stays valid. Its line numbers count from 0, while the checker reports
  // script lines from 1.
  static const story::StoryBook book = [] {
    story::StoryBook b;
    b.part = 1;
    b.portraits = {"Sima", "Eva"};
    // A row ties a stage to a speaker's names in both languages, the lines whose highlight is
    // forced, and the portrait to light. "시마" and "Sima" share a row and so count as one
    // character; "Rabbit" stands in none and is reported as unknown.
    b.highlights = {{{0}, {"시마", "Sima"}, {4}, {"Sima"}},
                    {{11}, {"에바", "Eva"}, {}, {"Eva"}},
                    {{11}, {"시마", "Sima"}, {}, {"Sima"}}};
    // In the default script both cues fall between their segment's markers: 3 within 0..5, 8
    // within 6..11. The faults below move a marker, not the cue, to leave one outside.
    b.stages = {{0, "prologue", {}, {{.line = 3, .cue = {story::TweenCharacter("Sima")}}}},
                {11, "ch1_1", {}, {{.line = 8, .cue = {story::TweenCharacter("Eva")}}}}};
    b.moves = {{{9}, {story::Slide("Eva", 200)}}};
    return b;
  }();
  return book;
}

using Lines = std::map<int, std::pair<std::string, std::string>>;

// prologue 0..6 (Sima speaks), ch1_1 6..11 (Eva speaks), in one language.
std::string Script(bool korean, const Lines& changes = {}, int length = 12) {
  Lines lines = {{0, {"prologue", "[start]"}}, {5, {"prologue", "[end]"}}, {6, {"ch1_1", "[start]"}},
                 {11, {"ch1_1", "[end]"}}};
  for (int i : {1, 2}) lines[i] = {"설명", "..."};
  for (int i : {3, 4}) lines[i] = {korean ? "시마" : "Sima", "..."};
  for (int i : {7, 8, 9, 10}) lines[i] = {korean ? "에바" : "Eva", "..."};
  // Changes overwrite the defaults by index. Moving a marker therefore takes two of them: one
  // writes it at its new place, the other replaces it at the old one.
  for (const auto& [i, line] : changes) lines[i] = line;
  std::string out;
  // Only indices below the length are written, so a thirteenth line needs both a change at 12 and
  // a length of 13.
  for (int i = 0; i < length; ++i) {
    auto it = lines.find(i);
    if (it == lines.end()) continue;
    // The speaker "RAW" puts the text out as it stands, without index or tabs, which is how a
    // record with too few fields gets in.
    out += (it->second.first == "RAW" ? it->second.second
                                      : std::to_string(i) + "\t" + it->second.first + "\t" + it->second.second) +
           "\n";
  }
  return out;
}

// These two file names are what a Fault's file is compared with. Only the Korean script can be
// declared absent; the English one is passed as present in every case.
std::vector<story::LintMessage> Lint(const std::string& korean, const std::string& english, bool koreanPresent = true) {
  return story::LintPart(Book(), {"K.txt", korean, koreanPresent}, {"E.txt", english, true});
}

// The seeded faults rest on this: the unchanged scripts give no message, so whatever a case
// reports comes from its own changes.
TEST(Lint, CleanScriptsPass) { EXPECT_TRUE(Lint(Script(true), Script(false)).empty()); }

struct Fault {
  const char* name;
  std::string korean, english;
  std::string file;
  int line;
  // False for findings that are reported without being errors, such as an unknown speaker.
  bool error;
  std::string says;
};

class SeededFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SeededFault, IsReportedWithFileAndLine) {
  const Fault& f = GetParam();
  // "ABSENT" is a mark of this table for a script that does not exist. An empty string is still a
  // present script and must be reported as empty, not as missing.
  const auto messages = Lint(f.korean, f.english, f.korean != "ABSENT");
  bool found = false;
  std::string all;
  for (const auto& m : messages) {
    all += m.Format() + "\n";
    // One message has to match in file, line, severity and text together. Others may stand beside
    // it, since a single change can break several rules.
    found = found || (m.file == f.file && m.line == f.line && m.error == f.error &&
                      m.text.find(f.says) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << f.file << ":" << f.line << " \"" << f.says << "\"; got:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SeededFault,
    ::testing::Values(
        Fault{"missing_end", Script(true), Script(false, {{5, {"Sima", "..."}}}), "E.txt", 0, true,
              "\"prologue\" has no [end]"},
        Fault{"doubled_start", Script(true), Script(false, {{2, {"prologue", "[start]"}}}), "E.txt", 3, true,
              "second [start]"},
        Fault{"lengths_differ", Script(true), Script(false, {{12, {"Eva", "extra"}}}, 13), "E.txt", 0, true,
              "has 13 lines"},
        Fault{"marker_moved", Script(true), Script(false, {{5, {"Sima", "..."}}, {4, {"prologue", "[end]"}}}), "E.txt", 5,
              true, "marker differs"},
        Fault{"cue_outside_segment", Script(true, {{3, {"prologue", "[end]"}}, {5, {"설명", "..."}}}),
              Script(false, {{3, {"prologue", "[end]"}}, {5, {"설명", "..."}}}), "K.txt", 4, true,
              "cue line 3 of stage 0"},
        Fault{"forced_line_outside", Script(true, {{4, {"prologue", "[end]"}}, {5, {"설명", "..."}}}),
              Script(false, {{4, {"prologue", "[end]"}}, {5, {"설명", "..."}}}), "K.txt", 5, true,
              "forced highlight line 4"},
        Fault{"unknown_speaker", Script(true, {{7, {"토끼", "..."}}}), Script(false, {{7, {"Rabbit", "..."}}}), "E.txt", 8,
              false, "\"Rabbit\" is known to no highlight row"},
        Fault{"narration_one_language", Script(true, {{2, {"시마", "..."}}}), Script(false), "E.txt", 3, true,
              "narration in one language only"},
        Fault{"different_characters", Script(true, {{7, {"시마", "..."}}}), Script(false), "E.txt", 8, true,
              "\"시마\" and \"Eva\" are different characters"},
        Fault{"key_mapping", Script(true, {{9, {"시마", "..."}}}), Script(false), "E.txt", 10, false,
              "the Korean key \"시마\" is \"Eva\""},
        Fault{"entering_portrait_silent", Script(true, {{8, {"시마", "..."}}}), Script(false, {{8, {"Sima", "..."}}}),
              "E.txt", 9, false, "Eva enters on a line spoken by \"Sima\""},
        Fault{"malformed_record", Script(true), Script(false, {{7, {"RAW", "7 Eva no tabs"}}}), "E.txt", 8, true,
              "three fields"},
        Fault{"missing_script", "ABSENT", Script(false), "K.txt", 0, true, "missing"},
        Fault{"empty_script", "", Script(false), "K.txt", 0, true, "empty"}),
    [](const auto& p) { return std::string(p.param.name); });

// With [end] at index 9 the segment's own lines are 7 and 8. The stage's cue on 8 is still inside,
// so the change singles out the move on 9.
TEST(Lint, PartWideMoveOutsideEverySegmentIsAnError) {
  // Chapter 1 ends before line 9, where the Part-wide move table acts.
  const auto messages = Lint(Script(true, {{9, {"ch1_1", "[end]"}}, {11, {"설명", "..."}}}),
                             Script(false, {{9, {"ch1_1", "[end]"}}, {11, {"설명", "..."}}}));
  bool found = false;
  // The text quotes the book's own number, 9, not the script line counted from 1.
  for (const auto& m : messages) found = found || m.text.find("line 9 of a Part-wide cue table") != std::string::npos;
  EXPECT_TRUE(found);
}

}  // namespace
