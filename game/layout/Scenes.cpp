/*
 * Pairs scene names with the builder functions that create their objects: three directly here, the
 * rest through the battle and story registration functions.
 */
#include "game/layout/Scenes.h"

#include "engine/Engine.h"
#include "game/layout/BattleScenes.h"
#include "game/layout/BootScenes.h"
#include "game/layout/MenuScene.h"
#include "game/layout/StoryScenes.h"
#include "game/layout/StoryScenesLater.h"

namespace game {

void RegisterScenes(engine::Engine& engine) {
  engine::SceneManager& scenes = engine.scenes();
  scenes.Register("01.Intro", layout::BuildIntroScene);
  scenes.Register("02.Menu", layout::BuildMenuScene);
  scenes.Register("03.End", layout::BuildEndScene);
  layout::RegisterBattleScenes(scenes);
  // These builders keep references into a function-local static chapter table, so they stay valid
  // after the call returns.
  layout::RegisterStoryScenes(scenes);
  // Continues from "08.Ch8" to "19.Epilogue"; each entry's part number picks the controller class.
  layout::RegisterLaterStoryScenes(scenes);
}

}  // namespace game
