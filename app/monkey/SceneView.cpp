/*
 * Takes a snapshot of the running engine: the active scene and its kind, the shown controllers,
 * and the controls that can be operated. SceneView::Of gathers it by going over the engine's
 * behaviours and then down the object trees; the other methods only read the result. The pointers
 * are borrowed from the live game, so a view must be taken anew once an input may have destroyed
 * objects or changed the scene.
 */
#include "app/monkey/SceneView.h"

#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "game/battle/GameController.h"
#include "game/menus/ReviewController.h"
#include "game/menus/SettingController.h"
#include "game/menus/TutorialController.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"
#include "game/story/StoryController.h"

namespace monkey {

namespace {

void CollectControls(engine::GameObject& object, SceneView& view) {
  for (const auto& child : object.children()) {
    // Skipping a child drops its whole subtree, so testing activeSelf at each level is enough; the
    // root passed in is not tested here, which leaves that to the caller.
    if (child->pendingDestroy() || !child->activeSelf()) continue;
    if (const auto* button = child->GetComponent<engine::Button>(); button && button->interactable)
      view.buttons.push_back(child.get());
    if (const auto* slider = child->GetComponent<engine::Slider>(); slider && slider->interactable)
      view.sliders.push_back(child.get());
    if (child->GetComponent<engine::ScrollView>()) view.lists.push_back(child.get());
    CollectControls(*child, view);
  }
}

}  // namespace

SceneKind KindOf(const std::string& scene) {
  if (scene == "01.Intro") return SceneKind::Intro;
  if (scene == "02.Menu") return SceneKind::Menu;
  if (scene == "03.End") return SceneKind::End;
  // Battles are looked up before stages, so a scene name found in both counts as a battle.
  if (game::BattleByScene(scene)) return SceneKind::Battle;
  for (const game::StageInfo& stage : game::Stages())
    if (stage.scene == scene) return SceneKind::Story;
  return SceneKind::Other;
}

SceneView SceneView::Of(platform::headless::Runtime& run) {
  SceneView view;
  engine::Engine& engine = run.engine();
  view.scene = engine.scenes().activeName();
  view.kind = KindOf(view.scene);
  view.state = game::Singleton::instance;
  std::vector<engine::Behaviour*> behaviours;
  engine.CollectBehaviours(behaviours);  // shown objects only
  for (engine::Behaviour* behaviour : behaviours) {
    if (auto* popup = dynamic_cast<game::PopupController*>(behaviour)) view.popups.push_back(popup);
    // The first story and battle controller found are kept, while popups are all collected.
    if (auto* story = dynamic_cast<game::story::StoryController*>(behaviour); story && !view.story) view.story = story;
    if (auto* battle = dynamic_cast<game::GameController*>(behaviour); battle && !view.battle) view.battle = battle;
  }
  if (engine.persistentRoot().activeSelf()) CollectControls(engine.persistentRoot(), view);
  if (engine.sceneRoot().activeSelf()) CollectControls(engine.sceneRoot(), view);
  return view;
}

bool SceneView::FreezingPopupShown() const {
  for (game::PopupController* popup : popups)
    if (dynamic_cast<game::SettingController*>(popup) || dynamic_cast<game::TutorialController*>(popup) ||
        dynamic_cast<game::ReviewController*>(popup))
      return true;
  return false;
}

engine::GameObject* SceneView::LargestButton() const {
  engine::GameObject* largest = nullptr;
  // With a strict comparison from zero, ties keep the earlier button and the result is null when
  // no area is positive. A 200 by 100 button at scale 0.5 counts 5000 and loses to an unscaled 100
  // by 60.
  float largestArea = 0;
  for (engine::GameObject* button : buttons) {
    const engine::Vec2 size = button->RectSize();
    const engine::Vec3 scale = button->WorldScale();
    const float area = size.x * scale.x * size.y * scale.y;
    if (area > largestArea) {
      largestArea = area;
      largest = button;
    }
  }
  return largest;
}

std::string SceneView::Progress() const {
  // Starting with the scene name makes a scene change count as progress too.
  std::string progress = scene;
  if (story) progress += story->DumpJson();
  if (battle) progress += battle->DumpJson();
  return progress;
}

}  // namespace monkey
