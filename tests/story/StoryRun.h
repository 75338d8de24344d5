#pragma once
// What the story tests share: a headless run of the game with the story scenes,
// fixture scripts written into an asset folder of their own, and the steps a
// player takes (enter a stage, wait out the title card, tap on).

#include <memory>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "game/layout/StoryScenes.h"
#include "game/story/StoryController.h"
#include "support/Files.h"
#include "support/Game.h"

namespace story_test {

// One script line: speaker and text.
struct Line {
  std::string speaker;
  std::string text;
};

// A script of `length` lines, "Sima" speaking line i as "line i" unless told
// otherwise, with the given lines set (markers included).
inline std::string Script(int length, const std::map<int, Line>& lines) {
  std::string out;
  for (int i = 0; i < length; ++i) {
    auto it = lines.find(i);
    const Line line = it != lines.end() ? it->second : Line{"Sima", "line " + std::to_string(i)};
    out += std::to_string(i) + "\t" + line.speaker + "\t" + line.text + "\n";
  }
  return out;
}

// A folder holding the Part 1 scripts for one test.
class FixtureAssets {
 public:
  FixtureAssets(const std::string& english, const std::string& korean) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "brawnelle_story_" + std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised tests have slashes in their names
    dir_ = std::make_unique<test_files::ScratchFolder>(name);
    test_files::MakeFolders(*dir_ / "Data");
    if (!english.empty()) test_files::Write(*dir_ / "Data/Part1DataE.txt", english);
    if (!korean.empty()) test_files::Write(*dir_ / "Data/Part1DataK.txt", korean);
  }
  const std::string& dir() const { return dir_->path(); }

 private:
  std::unique_ptr<test_files::ScratchFolder> dir_;
};

inline platform::headless::Options WithAssets(const std::string& dir, std::string language = "English") {
  platform::headless::Options options;
  options.language = std::move(language);
  options.assets = dir;
  return options;
}

struct StoryRun : testing_support::GameRun {
  explicit StoryRun(platform::headless::Options options = {}) : GameRun(std::move(options)) {
    game::layout::RegisterStoryScenes(engine().scenes());
  }

  // Starts a stage in its scene as chapter select would: the stage code set in the
  // game state, then the scene loaded.
  void Enter(int stage, const std::string& scene, int maxChapter = -1) {
    LoadBare("T.Before");
    state().SetStage(stage);
    if (maxChapter >= 0) state().SetMaxChapter(maxChapter);
    recorder().Clear();
    Load(scene);
    Frame();
  }

  game::story::StoryController& story() {
    engine::GameObject* object = Find("StoryController");
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<game::story::StoryController>();
  }

  // Frames until the title card has gone (at most ten seconds).
  void PassTitleCard() {
    for (int i = 0; i < 600 && Shown("GO_CoverBackground"); ++i) Frame();
    ASSERT_FALSE(Shown("GO_CoverBackground"));
  }

  // Frames until the cursor takes taps again (at most ten seconds); false if it
  // stays held.
  bool WaitReady() {
    for (int i = 0; i < 600 && !story().bLoadEnd; ++i) Frame();
    return story().bLoadEnd;
  }

  // One tap on the story screen, as a finger does it.
  void TapScreen() { ASSERT_TRUE(Tap("OnClickScreen")); }

  // Taps on, waiting out every animation, until the cursor reaches `line`.
  void TapTo(int line) {
    while (story().iCurrentIndex < line) {
      ASSERT_TRUE(WaitReady()) << "cursor held at line " << story().iCurrentIndex;
      TapScreen();
    }
  }

  engine::Color ColourOf(const std::string& portrait) {
    const auto* p = story().FindPortrait(portrait);
    EXPECT_NE(p, nullptr) << portrait;
    return p && p->Img ? p->Img->color : engine::Color{};
  }

  std::string Sprite(const std::string& portrait) {
    const auto* p = story().FindPortrait(portrait);
    return p && p->Img && p->Img->sprite ? p->Img->sprite->path : std::string();
  }
};

}  // namespace story_test
