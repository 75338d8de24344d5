/*
 * Measures how much room each label's text takes in one language. For each entry in a scene list
 * it starts a headless runtime, sets the game state, loads the scene and shows its hidden objects.
 * A walk over the active objects then adds a row for each label with text and a real box. Scenes
 * with a tutorial are walked again after each page turn.
 */
#include "tools/report/TextFit.h"

#include <functional>

#include "engine/Text.h"
#include "game/layout/Scenes.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/Fonts.h"

namespace report {

namespace {

using engine::GameObject;

constexpr int kTutorialPages = 8;

void ShowAll(GameObject& object) {
  object.SetActive(true);
  // The child count is read again on each pass, so children added during the walk are reached too.
  for (size_t i = 0; i < object.children().size(); ++i) ShowAll(*object.children()[i]);
}

void Measure(platform::Fonts& fonts, GameObject& root, const std::string& language, const std::string& where,
             std::vector<TextBox>& out) {
  std::function<void(GameObject&)> walk = [&](GameObject& object) {
    // An inactive object hides its whole subtree from the measurement.
    if (!object.activeSelf()) return;
    if (const auto* text = object.GetComponent<engine::Text>(); text && !text->text.empty()) {
      const engine::Vec2 box = object.size;
      // A wrap width of 0 asks for the one-line size below, so a box without width could not give
      // a wrapped size.
      if (box.x > 0 && box.y > 0)
        out.push_back({language, where, object.Path(), text->text, box,
                       fonts.Measure(text->text, text->fontSize, box.x, text->bold),
                       fonts.Measure(text->text, text->fontSize, 0, text->bold)});
    }
    for (size_t i = 0; i < object.children().size(); ++i) walk(*object.children()[i]);
  };
  walk(root);
}

}  // namespace

std::vector<TextBox> MeasureLabels(platform::Fonts& fonts, const std::string& language) {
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
  std::vector<TextBox> out;
  for (const auto& [scene, stage, end] : scenes) {
    platform::headless::Runtime run({.language = language, .prefsDir = {}});
    game::RegisterScenes(run.engine());
    // The first scene is loaded and run for a frame before the singleton is dereferenced; the
    // state must be set before the measured scene loads.
    run.Load("01.Intro");
    run.Frame();
    game::Singleton& state = *game::Singleton::instance;
    state.SetMaxChapter(19);
    state.SetStage(stage);
    state.SetEnd(end);
    run.Load(scene);
    run.Wait(3);
    ShowAll(run.engine().sceneRoot());
    // These frames let controllers react to being shown before their texts are measured.
    run.Frames(3);
    const std::string where = scene + (end ? " (ending " + std::to_string(end) + ")" : "");
    Measure(fonts, run.engine().sceneRoot(), language, where, out);
    if (GameObject* tutorial = run.Find("GO_Tutorial")) {
      // Page 1 was measured above, so seven clicks reach page 8. Each pass walks the whole scene,
      // so labels outside the tutorial recur under every page's name.
      for (int page = 2; page <= kTutorialPages; ++page) {
        tutorial->SendMessage("OnClickNext");
        run.Frames(2);
        Measure(fonts, run.engine().sceneRoot(), language, where + " tutorial page " + std::to_string(page), out);
      }
    }
  }
  return out;
}

}  // namespace report
