// Every scene of the game, built in every language, calls nothing by a name that
// does not resolve: each button, configured tween and animation event reaches a
// method of its target, and each cue of the story books names a sound, a music
// operation, a sound routine and an object that exist.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/TweenPlayer.h"
#include "game/state/Catalogue.h"
#include "support/Game.h"

namespace {

std::vector<std::string> EveryScene() {
  std::set<std::string> seen;
  std::vector<std::string> scenes;
  auto add = [&](std::string_view scene) {
    if (seen.insert(std::string(scene)).second) scenes.emplace_back(scene);
  };
  for (std::string_view scene : {"01.Intro", "02.Menu", "03.End"}) add(scene);
  for (const game::StageInfo& stage : game::Stages()) add(stage.scene);
  for (const game::BattleInfo& battle : game::Battles()) add(battle.scene);
  return scenes;
}

// How many buttons, configured tweens and animation events of the scene call a
// method by name: the check has work to do in every scene.
int CallsByName(const engine::GameObject& object) {
  int count = 0;
  for (const auto& component : object.components()) {
    if (const auto* button = dynamic_cast<const engine::Button*>(component.get()))
      for (const engine::Action& click : button->onClick) count += engine::CallOf(click) != nullptr;
    if (const auto* tween = dynamic_cast<const engine::TweenPlayer*>(component.get()))
      count += engine::CallOf(tween->onComplete) != nullptr;
    if (const auto* animator = dynamic_cast<const engine::Animator*>(component.get()))
      for (const engine::Animator::State& state : animator->states)
        for (const engine::Animator::Event& event : state.events) count += engine::CallOf(event.action) != nullptr;
  }
  for (const auto& child : object.children()) count += CallsByName(*child);
  return count;
}

TEST(SceneWiring, EverySceneInEveryLanguageCallsOnlyNamesThatResolve) {
  const std::vector<std::string> scenes = EveryScene();
  ASSERT_EQ(scenes.size(), 33u) << "the intro, the menu, the end, twenty chapters and ten battles";
  for (const char* language : {"Korean", "Japanese", "English"}) {
    testing_support::GameRun run({.language = language, .prefsDir = {}});
    for (const std::string& scene : scenes) {
      run.Load(scene);
      run.Frame();
      ASSERT_EQ(run.engine().scenes().activeName(), scene);
      EXPECT_GT(CallsByName(run.engine().sceneRoot()), 0) << scene;
      for (const std::string& line : run.recorder().Events("unknown-call"))
        ADD_FAILURE() << language << " " << scene << ": " << line;
      run.recorder().Clear();
    }
  }
}

}  // namespace
