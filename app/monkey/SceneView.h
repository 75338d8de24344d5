#pragma once
// What the random player sees of the running game between two of its inputs: the
// kind of scene, the popups that are shown, the buttons, sliders and lists it can reach,
// and the scene's story or battle controller.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "platform/headless/Runtime.h"

namespace game {
class GameController;
class PopupController;
class Singleton;
namespace story {
class StoryController;
}
}  // namespace game

namespace monkey {

enum class SceneKind { Intro, Menu, End, Story, Battle, Other };

struct SceneView {
  std::string scene;
  SceneKind kind = SceneKind::Other;
  game::Singleton* state = nullptr;
  game::story::StoryController* story = nullptr;
  game::GameController* battle = nullptr;
  std::vector<game::PopupController*> popups;  // the shown ones
  std::vector<engine::GameObject*> buttons;    // shown and enabled
  std::vector<engine::GameObject*> sliders;    // shown and enabled
  std::vector<engine::GameObject*> lists;      // shown scroll views (the wheel turns them)

  static SceneView Of(platform::headless::Runtime& run);

  // A popup that freezes the scene it is opened in (settings, tutorial, review).
  bool FreezingPopupShown() const;
  // The largest button: in a story scene, the screen that advances the lines.
  engine::GameObject* LargestButton() const;
  // What the story or battle shows of its progress; equal while nothing moves.
  std::string Progress() const;
};

SceneKind KindOf(const std::string& scene);

}  // namespace monkey
