// Every label of every scene and popup, in each language, measured with the game's
// real font as the desktop draws it: no text may be wider or taller than its box,
// none smaller than 12 CSS pixels on a 360-pixel-wide phone, and a text on a plate
// stays on it. Hidden objects (popups, result buttons, later pages) are shown for
// the walk so that their controllers set their texts; the tutorial is paged through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "game/state/Catalogue.h"
#include "game/story/StoryData.h"
#include "platform/sdl/Fonts.h"
#include "SharedFonts.h"
#include "support/Game.h"

namespace {

using engine::GameObject;

constexpr float kLeastCssPixels = 12;

class TextFitTest : public SharedFonts<::testing::TestWithParam<const char*>> {
 protected:
  static void ShowAll(GameObject& object) {
    object.SetActive(true);
    for (size_t i = 0; i < object.children().size(); ++i) ShowAll(*object.children()[i]);
  }

  // Checks every shown label with text and a box.
  void CheckLabels(testing_support::GameRun& run, const std::string& where) {
    const float cssPerUnit = run.engine().screen().scale;  // the screen's pixels are CSS pixels here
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
          // At rest: the scale a popup's entrance passes through is not the size read.
          const float cssPixels = static_cast<float>(text->fontSize) * cssPerUnit;
          EXPECT_GE(cssPixels, kLeastCssPixels)
              << where << " " << object.Path() << ": \"" << text->text << "\" is " << cssPixels << " CSS px";
          // A text on a plate (the tutorial's blocks): its lines stay on the plate.
          if (const GameObject* plate = object.parent() ? object.parent()->FindChild("Plate") : nullptr) {
            const float half = plate->size.y / 2, centre = plate->position.y - object.position.y;
            EXPECT_LE(used.y / 2, half - std::abs(centre) + 0.5f)
                << where << " " << object.Path() << ": \"" << text->text << "\" (" << used.y
                << " high) hangs off its plate (" << plate->size.y << ")";
          }
        }
      }
      for (size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i]);
    };
    walk(run.engine().sceneRoot());
  }

  // The blocks a tutorial page shows stand where the page puts them: fitting by
  // size and wrapping, their plates neither cover each other nor the buttons.
  static void CheckPlatesApart(GameObject& tutorial, const std::string& where) {
    struct Span {
      std::string name;
      float bottom, top;
    };
    std::vector<Span> spans;
    for (const char* block : {"GO_Text1", "GO_Text2", "GO_Text3", "GO_Skill"}) {
      const GameObject* plate = tutorial.Find(std::string(block) + "/Plate");
      if (!plate || !plate->activeInHierarchy()) continue;
      const float y = plate->parent()->position.y + plate->position.y;
      spans.push_back({block, y - plate->size.y / 2, y + plate->size.y / 2});
    }
    const GameObject* next = tutorial.FindChild("OnClickNext");
    ASSERT_NE(next, nullptr);
    const float buttonsTop = next->position.y + next->size.y / 2;
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_GT(spans[i].bottom, buttonsTop) << where << ": " << spans[i].name << " covers the buttons";
      for (size_t j = i + 1; j < spans.size(); ++j)
        EXPECT_TRUE(spans[i].top <= spans[j].bottom || spans[j].top <= spans[i].bottom)
            << where << ": " << spans[i].name << " and " << spans[j].name << " cover each other";
    }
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
  for (int chapter = 0; chapter <= 19; ++chapter)
    scenes.push_back({std::string(game::SceneOfChapter(chapter)), game::FirstStageOfChapter(chapter)});
  for (const auto& [scene, stage, end] : scenes) {
    testing_support::GameRun run({.language = language, .screenWidth = 360, .screenHeight = 800, .prefsDir = {}});
    // The game measures text as the desktop does, with the same fonts.
    run.device().measureText = [](const std::string& text, int size, float wrap) {
      return fonts_->Measure(text, size, wrap);
    };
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
        CheckPlatesApart(*tutorial, language + " tutorial page " + std::to_string(page));
      }
    }
  }
  EXPECT_GT(checked_, 200) << "the walk reached the labels";
}

class BacklogFitTest : public SharedFonts<::testing::Test> {};

// Every line of every story, in both its languages, fits the backlog entry that
// keeps it, at the size a phone's player reads.
TEST_F(BacklogFitTest, EveryStoryLineFitsItsEntry) {
  testing_support::GameRun run({.screenWidth = 360, .screenHeight = 800, .prefsDir = {}});
  run.Load("01.Intro");
  run.Frame();
  run.state().SetStage(31);
  run.Load("03.Ch3");
  run.Frame();
  GameObject* entry = run.engine().resources().Instantiate("Prefab/Panel_LogText", run.engine().sceneRoot());
  ASSERT_NE(entry, nullptr);
  const GameObject& label = *entry->FindChild("Txt_LogTalk");
  const engine::Text& text = *label.GetComponent<engine::Text>();
  EXPECT_GE(static_cast<float>(text.fontSize) * run.engine().screen().scale, kLeastCssPixels);
  int lines = 0;
  for (const char* data : {"Data/Part1DataK", "Data/Part1DataE", "Data/Part2DataK", "Data/Part2DataE", "Data/Part3DataK",
                           "Data/Part3DataE"}) {
    for (const auto& line : game::story::StoryData::Load(run.engine().resources(), data).Llist) {
      const engine::Vec2 used = fonts_->Measure(line.sTalk, text.fontSize, label.size.x, text.bold);
      ++lines;
      EXPECT_LE(used.y, label.size.y + 0.5f) << data << " line " << line.iNumber << ": \"" << line.sTalk << "\" ("
                                             << used.y << " in " << label.size.y << ")";
    }
  }
  EXPECT_GT(lines, 1000) << "the stories were read";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("Korean", "Japanese", "English"));

}  // namespace
