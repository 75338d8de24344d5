// The whole game, played from the intro to the last ending the way a player plays
// it: the Part buttons and Start of the main menu, every story line tapped on the
// story screen, every battle won with the arrow keys, every ending left with a tap.
// A second player skips every story segment and must meet the same battles.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "game/battle/GameController.h"
#include "game/scenes/EndController.h"
#include "game/story/StoryController.h"
#include "platform/common/AtomicFileStorage.h"
#include "support/Files.h"
#include "support/Game.h"

namespace {

using game::GameController;
using game::story::StoryController;

// Every scene of a complete game in order, the stage code it is entered with (-1:
// the menu and intro, which do not read it) and the highest chapter stored on disk
// when it starts.
struct Visit {
  std::string scene;
  int stage;
  int maxChapter;
  bool operator==(const Visit&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Visit& v) {
  return out << "{" << v.scene << ", stage " << v.stage << ", max " << v.maxChapter << "}";
}

const std::vector<Visit> kJourney = {
    {"01.Intro", -1, 0},     {"02.Menu", -1, 0},
    // Part 1
    {"00.Prologue", 0, 0},   {"01.Ch1", 11, 1},       {"01.Act1", 11, 1},     {"01.Ch1", 12, 2},
    {"02.Ch2", 21, 2},       {"02.Act2", 21, 2},      {"02.Ch2", 22, 3},      {"03.Ch3", 31, 3},
    {"04.Ch4", 41, 4},       {"03.Act3", 41, 4},      {"04.Ch4", 42, 5},      {"05.Ch5", 51, 5},
    {"06.Ch6", 61, 6},       {"07.Ch7", 71, 7},       {"04.Act4", 71, 7},     {"07.Ch7", 72, 8},
    {"03.End", 72, 8},       {"02.Menu", -1, 8},
    // Part 2
    {"08.Ch8", 81, 8},       {"05.Act5", 81, 8},      {"08.Ch8", 82, 9},      {"09.Ch9", 91, 9},
    {"06.Act6", 91, 9},      {"09.Ch9", 92, 10},      {"10.Ch10", 101, 10},   {"11.Ch11", 111, 11},
    {"07.Act7", 111, 11},    {"11.Ch11", 112, 12},    {"12.Ch12", 121, 12},   {"08.Act8", 121, 12},
    {"12.Ch12", 122, 13},    {"13.Ch13", 131, 13},    {"03.End", 131, 14},    {"02.Menu", -1, 14},
    // Part 3
    {"14.Ch14", 141, 14},    {"15.Ch15", 151, 15},    {"09.Act9", 151, 15},   {"15.Ch15", 152, 16},
    {"16.Ch16", 161, 16},    {"10.Act10", 161, 16},   {"16.Ch16", 162, 17},   {"17.Ch17", 171, 17},
    {"18.Ch18", 181, 18},    {"19.Epilogue", 191, 19}, {"03.End", 191, 19},   {"02.Menu", -1, 19},
};

// The highest chapter a victory stores by the time its buttons appear.
int ChapterOnVictory(const std::string& battle) {
  static const std::pair<const char*, int> table[] = {
      {"01.Act1", 2}, {"02.Act2", 3},  {"03.Act3", 5},  {"04.Act4", 8},  {"05.Act5", 9},
      {"06.Act6", 10}, {"07.Act7", 12}, {"08.Act8", 13}, {"09.Act9", 16}, {"10.Act10", 17},
  };
  for (const auto& [scene, chapter] : table)
    if (battle == scene) return chapter;
  return -1;
}

std::vector<std::string> Scenes(const std::vector<Visit>& visits) {
  std::vector<std::string> names;
  for (const Visit& v : visits) names.push_back(v.scene);
  return names;
}

std::vector<std::string> Battles(const std::vector<std::string>& scenes) {
  std::vector<std::string> battles;
  for (const std::string& s : scenes)
    if (s.find(".Act") != std::string::npos) battles.push_back(s);
  return battles;
}

// Two runs of scenes side by side; a failure names the first place they part.
template <typename T>
testing::AssertionResult SameRoad(const std::vector<T>& played, const std::vector<T>& expected) {
  for (size_t i = 0; i < played.size() && i < expected.size(); ++i)
    if (!(played[i] == expected[i]))
      return testing::AssertionFailure() << "step " << i << " is " << testing::PrintToString(played[i])
                                         << ", should be " << testing::PrintToString(expected[i]);
  if (played.size() != expected.size())
    return testing::AssertionFailure() << played.size() << " steps instead of " << expected.size() << "; "
                                       << (played.size() < expected.size()
                                               ? "missing " + testing::PrintToString(expected[played.size()])
                                               : "extra " + testing::PrintToString(played[expected.size()]));
  return testing::AssertionSuccess();
}

// A value of one JSON log line, for the string members the log writes.
std::string Member(const std::string& line, const std::string& key) {
  const std::string open = "\"" + key + "\":\"";
  const size_t at = line.find(open);
  if (at == std::string::npos) return {};
  const size_t from = at + open.size();
  return line.substr(from, line.find('"', from) - from);
}

enum class Story { Read, Skip };

constexpr int kSecond = 60;                 // frames
constexpr int kLongestAnimation = 10 * kSecond;
constexpr int kLongestFight = 5 * 60 * kSecond;

class Player : public testing_support::GameRun {
 public:
  Player(const std::filesystem::path& prefs, Story story)
      : GameRun({.language = "English", .seed = 7, .prefsDir = prefs}), prefs_(prefs), story_(story) {}

  std::vector<Visit> visits;
  std::vector<std::string> reviews;    // where the review request came up
  std::vector<std::string> tutorials;  // where the tutorial opened by itself

  std::vector<std::string> unasked;     // "scene: picture" shown before its scene asked for it

  std::string scene() { return engine().scenes().activeName(); }

  // One frame, and every picture it shows must be among the files its scene asked
  // for: the desktop reads ahead only those, so any other would be read in the
  // frame that shows it.
  void Frame() {
    GameRun::Frame();
    drawn_.Build(engine());
    const std::vector<std::string>& asked = engine().resources().sceneFiles();
    for (const engine::DrawCommand& command : drawn_.commands()) {
      if (command.kind != engine::DrawCommand::Kind::Sprite) continue;
      const std::string& file = command.sprite->file;
      if (std::find(asked.begin(), asked.end(), file) == asked.end() && seen_.insert(scene() + ": " + file).second)
        unasked.push_back(scene() + ": " + file);
    }
  }

  // Frames until `done` holds, at most `frames` of them.
  bool Until(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }

  // What the preference file holds for `key`, empty when it was never saved.
  std::string Stored(const std::string& key) {
    const std::optional<std::string> text = platform::AtomicFileStorage(prefs_).Read();
    std::istringstream lines(text.value_or(""));
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(key + "\t", 0) == 0) return line.substr(line.rfind('\t') + 1);
    return {};
  }
  // The highest chapter on disk; 0, its default, before the first save.
  int StoredMaxChapter() {
    const std::string value = Stored("MaxChapter");
    return value.empty() ? 0 : std::stoi(value);
  }

  void Note() {
    const bool readsStage = scene() != "01.Intro" && scene() != "02.Menu";
    visits.push_back({scene(), readsStage ? state().GetStage() : -1, StoredMaxChapter()});
    EXPECT_EQ(state().GetMaxChapter(), visits.back().maxChapter) << "in memory and on disk differ in " << scene();
  }

  void Boot() {
    Load("01.Intro");
    Frame();
    Note();
    ASSERT_TRUE(Until([&] { return scene() != "01.Intro"; }, kLongestAnimation)) << "the intro never left";
    ASSERT_EQ(scene(), "02.Menu");
    Note();
  }

  // One Part from its button in the main menu to the return from its ending.
  void PlayPart(int part, const std::string& firstChapter) {
    ASSERT_NO_FATAL_FAILURE(StartPart(part, firstChapter));
    for (int count = 0; scene() != "03.End"; ++count) {
      ASSERT_LT(count, 40) << "Part " << part << " never reached its ending";
      Note();
      if (Find("StoryController")) ASSERT_NO_FATAL_FAILURE(PlaySegment());
      else if (Find("GameController")) ASSERT_NO_FATAL_FAILURE(WinBattle());
      else FAIL() << "no story and no battle in " << scene();
    }
    Note();
    ASSERT_NO_FATAL_FAILURE(LeaveEnding(part - 1));
    Note();
  }

 private:
  void StartPart(int part, const std::string& firstChapter) {
    ASSERT_EQ(scene(), "02.Menu");
    const int reached = state().GetMaxChapter();
    EXPECT_EQ(Find("Btn_Part2")->GetComponent<engine::Button>()->interactable, reached >= 8) << reached;
    EXPECT_EQ(Find("Btn_Part3")->GetComponent<engine::Button>()->interactable, reached >= 14) << reached;
    const std::string list = "GO_ListPart" + std::to_string(part);
    ASSERT_TRUE(Tap(part == 1 ? "OnClickPart1" : "Btn_Part" + std::to_string(part)));
    ASSERT_TRUE(Until([&] { return Shown(list + "/OnClickStart"); }, kLongestAnimation)) << list << " never opened";
    EXPECT_TRUE(Shown(list + "/" + firstChapter + "/GO_Selected")) << "Part " << part << " preselects another chapter";
    ASSERT_TRUE(Tap(list + "/OnClickStart"));
    ASSERT_TRUE(Until([&] { return scene() != "02.Menu"; }, kLongestAnimation)) << "Start never left the menu";
  }

  StoryController& story() { return *Find("StoryController")->GetComponent<StoryController>(); }

  // One story segment, tap by tap, until it hands over to the next scene.
  void PlaySegment() {
    const std::string where = scene();
    StoryController& s = story();
    const int stage = s.iStage;
    auto stuck = [&] {
      return where + " stage " + std::to_string(stage) + " line " + std::to_string(s.iCurrentIndex);
    };
    if (story_ == Story::Skip) {
      ASSERT_TRUE(Tap("OnClickSkip"));
      ASSERT_TRUE(Until([&] { return scene() != where; }, kLongestAnimation)) << "Skip never left " << where;
      return;
    }
    for (;;) {
      // A player waits for the title card, an entrance, a fade or a slide to end.
      ASSERT_TRUE(Until([&] { return !Shown("GO_CoverBackground") && s.bLoadEnd && !s.bLog; }, kLongestAnimation))
          << "the story stalls in " << stuck();
      const int before = s.iCurrentIndex;
      ASSERT_TRUE(Tap("OnClickScreen")) << stuck();
      ASSERT_EQ(s.iCurrentIndex, before + 1) << "the tap was not taken in " << stuck();
      if (s.iCurrentIndex <= s.iEndIndex) {
        ASSERT_EQ(s.Txt_Talk->text, s.SD_Data.Llist[s.iCurrentIndex].sTalk) << stuck();
        continue;
      }
      if (Shown("GO_Review")) {
        ASSERT_NO_FATAL_FAILURE(CloseReview(where + " stage " + std::to_string(stage)));
        continue;
      }
      ASSERT_TRUE(Until([&] { return scene() != where; }, kLongestAnimation))
          << "the end of the segment never handed over in " << where << " stage " << stage;
      return;
    }
  }

  void CloseReview(const std::string& where) {
    reviews.push_back(where);
    EXPECT_EQ(engine().timeScale(), 0.0f);
    ASSERT_TRUE(Tap("GO_Review/OnClickClose"));
    ASSERT_TRUE(Until([&] { return !Shown("GO_Review") && !state().GetShowReview(); }, kLongestAnimation))
        << "the review request never closed in " << where;
    EXPECT_EQ(engine().timeScale(), 1.0f);
  }

  // A player who never misses: punches the open side, guards the side the enemy
  // strikes from and counters in the window.
  void PlayWell(const GameController& c) {
    if (!c.bReady && !c.bGroggy && !c.bGameStatus) {
      switch (c.iAttackState) {
        case 13: engine().QueueKey(engine::Key::Left); break;
        case 14:
        case 15:
        case 1: engine().QueueKey(engine::Key::Right); break;
        case 2: engine().QueueKey(engine::Key::Left); break;
        case 10: engine().QueueKey(engine::Key::Up); break;
        default: break;
      }
    }
    Frame();
  }

  void WinBattle() {
    const std::string where = scene();
    GameController& c = *Find("GameController")->GetComponent<GameController>();
    auto stuck = [&] {
      return where + " state " + std::to_string(c.iAttackState) + " HP " + std::to_string(c.iHP) + " enemy HP " +
             std::to_string(c.iEHP);
    };
    for (int frame = 0; !Shown("GO_BtnNext"); ++frame) {
      ASSERT_LT(frame, kLongestFight) << "the battle never ended: " << stuck();
      ASSERT_FALSE(Shown("GO_BtnRetry")) << "the battle was lost: " << stuck();
      if (state().GetShowTutorial() && Shown("GO_Tutorial")) {
        tutorials.push_back(where);
        ASSERT_TRUE(Tap("GO_Tutorial/OnClickClose"));
        ASSERT_TRUE(Until([&] { return !state().GetShowTutorial(); }, kLongestAnimation)) << "tutorial in " << where;
        continue;
      }
      PlayWell(c);
    }
    EXPECT_EQ(StoredMaxChapter(), ChapterOnVictory(where)) << "victory in " << where;
    ASSERT_TRUE(Tap("GO_BtnNext"));
    ASSERT_TRUE(Until([&] { return scene() != where; }, kLongestAnimation)) << "Next never left " << where;
  }

  void LeaveEnding(int ending) {
    EXPECT_EQ(state().GetEnd(), ending);
    const char* graphics[] = {"GO_Part1", "GO_Part2", "GO_Part3"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(graphics[i]), i == ending) << graphics[i] << " at ending " << ending;
    const game::EndController& end = *Find("EndController")->GetComponent<game::EndController>();
    ASSERT_TRUE(Until([&] { return end.bTouch; }, 2 * kLongestAnimation)) << "ending " << ending << " never took a tap";
    ASSERT_TRUE(Tap("OnClickTouch"));
    ASSERT_TRUE(Until([&] { return scene() == "02.Menu"; }, kLongestAnimation)) << "ending " << ending << " never left";
  }

  std::filesystem::path prefs_;
  Story story_;
  engine::DrawList drawn_;
  std::set<std::string> seen_;
};

// The whole game in one run; what the log says about the scenes it loaded.
struct Played {
  std::vector<Visit> visits;
  std::vector<std::string> loaded;
  std::vector<std::string> unregistered;
  std::vector<std::string> reviews;
  std::vector<std::string> tutorials;
  std::vector<std::string> unasked;
  int end = -1;
  int storedMaxChapter = -1;
  bool reviewSaved = false;
};

void PlayWholeGame(Story story, Played& out) {
  // A folder of its own, so that runs of this test in other builds at the same
  // time keep their saved progress apart.
  const test_files::ScratchFolder prefs("brawnelle_flow");
  Player player(prefs.path(), story);
  [&] {
    ASSERT_NO_FATAL_FAILURE(player.Boot());
    ASSERT_NO_FATAL_FAILURE(player.PlayPart(1, "OnClickPrologue"));
    ASSERT_NO_FATAL_FAILURE(player.PlayPart(2, "OnClickCh8"));
    ASSERT_NO_FATAL_FAILURE(player.PlayPart(3, "OnClickCh14"));
  }();
  // Kept also after a failure: the road so far tells where the game went wrong.
  out.visits = player.visits;
  out.reviews = player.reviews;
  out.tutorials = player.tutorials;
  out.unasked = player.unasked;
  for (const std::string& line : player.recorder().Events("scene")) {
    const std::string name = Member(line, "name");
    out.loaded.push_back(name);
    if (!player.engine().scenes().Has(name)) out.unregistered.push_back(name);
  }
  out.end = player.state().GetEnd();
  out.storedMaxChapter = player.StoredMaxChapter();
  out.reviewSaved = player.Stored("Review") == "true";
}

TEST(WholeGame, EverySegmentReadAndEveryBattleWonFromTheIntroToTheLastEnding) {
  Played played;
  PlayWholeGame(Story::Read, played);

  EXPECT_TRUE(SameRoad(played.loaded, Scenes(kJourney)));
  EXPECT_TRUE(SameRoad(played.visits, kJourney));
  EXPECT_EQ(played.unregistered, std::vector<std::string>{});
  EXPECT_EQ(played.reviews, std::vector<std::string>{"11.Ch11 stage 112"});
  EXPECT_TRUE(played.reviewSaved);
  EXPECT_EQ(played.tutorials, std::vector<std::string>{"01.Act1"});
  EXPECT_EQ(played.unasked, std::vector<std::string>{});
  EXPECT_EQ(played.end, 2);
  EXPECT_EQ(played.storedMaxChapter, 19);
}

TEST(WholeGame, SkippingEveryStoryMeetsTheSameBattlesInTheSameOrder) {
  Played played;
  PlayWholeGame(Story::Skip, played);

  EXPECT_TRUE(SameRoad(Battles(played.loaded), Battles(Scenes(kJourney))));
  // Skip hands over as the end of a segment does, review request aside.
  EXPECT_TRUE(SameRoad(played.visits, kJourney));
  EXPECT_EQ(played.unregistered, std::vector<std::string>{});
  EXPECT_TRUE(played.reviews.empty());
  EXPECT_EQ(played.end, 2);
  EXPECT_EQ(played.storedMaxChapter, 19);
}

}  // namespace
