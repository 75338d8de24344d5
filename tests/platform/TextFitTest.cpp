// Every label of every scene and popup, in each language, measured with the game's
// real font as the desktop draws it: no text may be wider or taller than its box.
// Hidden objects (popups, result buttons, later pages) are shown for the walk so
// that their controllers set their texts; the tutorial is paged through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "platform/sdl/Fonts.h"
#include "SharedFonts.h"
#include "support/Game.h"

namespace {

using engine::GameObject;

class TextFitTest : public SharedFonts<::testing::TestWithParam<const char*>> {
 protected:
  static void ShowAll(GameObject& object) {
    object.SetActive(true);
    for (size_t i = 0; i < object.children().size(); ++i) ShowAll(*object.children()[i]);
  }

  // Checks every shown label with text and a box.
  void CheckLabels(testing_support::GameRun& run, const std::string& where) {
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
      if (!object.activeSelf()) return;
      if (const auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty()) {
        const engine::Vec2 box = object.size;
        if (box.x > 0 && box.y > 0) {
          const engine::Vec2 used = fonts_->Measure(text->text, text->fontSize, box.x, text->bold);
          ++checked_;
          EXPECT_LE(used.x, box.x + 0.5f) << where << " " << object.Path() << ": \"" << text->text << "\" is wider";
          EXPECT_LE(used.y, box.y + 0.5f) << where << " " << object.Path() << ": \"" << text->text << "\" is taller ("
                                          << used.y << " in " << box.y << ")";
        }
      }
      for (size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i]);
    };
    walk(run.engine().sceneRoot());
  }

  int checked_ = 0;
};

TEST_P(TextFitTest, EveryLabelFitsItsBox) {
  const std::string language = GetParam();
  // Every boot scene, the menu with its popups, a battle with its popups and
  // results, and every chapter's story scene (its title card, buttons, popups).
  struct Scene {
    std::string name;
    int stage;    // the stage code it is entered with
    int end = 0;  // the ending it shows (2: after the last Part)
  };
  std::vector<Scene> scenes = {{"01.Intro", 0}, {"02.Menu", 0}, {"03.End", 0}, {"03.End", 0, 2}, {"01.Act1", 11}};
  const char* stories[] = {"00.Prologue", "01.Ch1", "02.Ch2", "03.Ch3", "04.Ch4", "05.Ch5", "06.Ch6",
                           "07.Ch7", "08.Ch8", "09.Ch9", "10.Ch10", "11.Ch11", "12.Ch12", "13.Ch13",
                           "14.Ch14", "15.Ch15", "16.Ch16", "17.Ch17", "18.Ch18", "19.Epilogue"};
  for (int chapter = 0; chapter < 20; ++chapter)
    scenes.push_back({stories[chapter], chapter == 0 ? 0 : chapter == 19 ? 191 : chapter * 10 + 1});
  for (const auto& [scene, stage, end] : scenes) {
    testing_support::GameRun run({.language = language, .prefsDir = {}});
    run.Load("01.Intro");
    run.Frame();
    run.state().SetMaxChapter(19);
    run.state().SetStage(stage);
    run.state().SetEnd(end);
    run.Load(scene);
    run.Wait(3);
    ShowAll(run.engine().sceneRoot());
    run.Frames(3);
    CheckLabels(run, language + " " + scene);
    // The tutorial's pages, where the scene has it.
    if (GameObject* tutorial = run.Find("GO_Tutorial")) {
      for (int page = 2; page <= 8; ++page) {
        tutorial->SendMessage("OnClickNext");
        run.Frames(2);
        CheckLabels(run, language + " " + scene + " tutorial page " + std::to_string(page));
      }
    }
  }
  EXPECT_GT(checked_, 200) << "the walk reached the labels";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("Korean", "Japanese", "English"));

}  // namespace
