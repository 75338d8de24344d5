#pragma once
// A headless run of the Part 2 and Part 3 story scenes, entered at a stage code
// with the game state set as chapter select or a battle's Next button leaves it,
// and driven tap by tap through the real story screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "game/state/Catalogue.h"
#include "game/story/StoryController.h"
#include "support/Game.h"

namespace later_story {

using game::story::StoryController;

struct StoryRun : testing_support::GameRun {
  explicit StoryRun(std::string language = "English") : GameRun({.language = std::move(language), .seed = 1}) {}

  // Loads the chapter scene of `stage` with the given progress and waits until the
  // segment's first line is on screen and taps are taken (after the title card of a
  // first segment, after the entrance of a second segment's opening portrait).
  StoryController& Enter(int stage, int maxChapter = 19) {
    LoadBare("Bare");
    state().SetMaxChapter(maxChapter);
    state().SetStage(stage);
    const game::StageInfo* info = game::FindStage(stage);
    EXPECT_NE(info, nullptr) << stage;
    Load(std::string(info ? info->scene : ""));
    Frame();
    if (stage % 10 != 2) Wait(3);
    Settle();
    recorder().Clear();
    return story();
  }

  StoryController& story() { return *Find("StoryController")->GetComponent<StoryController>(); }

  // Frames until the cursor takes taps again; false if it stays held for `seconds`.
  bool Settle(float seconds = 6) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (story().bLoadEnd) return true;
      Frame();
    }
    return story().bLoadEnd;
  }

  void TapScreen() { ASSERT_TRUE(Tap("OnClickScreen")); }

  // Taps on, letting every animation end, until `line` is the current line.
  void PlayTo(int line) {
    while (story().iCurrentIndex < line) {
      ASSERT_TRUE(Settle()) << "cursor held at line " << story().iCurrentIndex;
      TapScreen();
    }
    ASSERT_EQ(story().iCurrentIndex, line);
  }

  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* object = Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  engine::Image& ImageOf(const std::string& name) { return *Object(name).GetComponent<engine::Image>(); }
  std::string SpriteOf(const std::string& name) {
    const engine::Image& image = ImageOf(name);
    return image.sprite ? image.sprite->path : std::string();
  }
  bool Lit(const std::string& portrait) { return ImageOf(portrait).color.r == 1.0f; }
};

}  // namespace later_story
