#pragma once
// The ten battle scenes "01.Act1" ... "10.Act10": the enemy, the princess's fists
// and guards, the bars, gauges and turn clocks, the effects and the cut-ins, the
// result, the buttons and the two popups, all wired to the battle controller.

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace game {
struct BattleInfo;
}

namespace game::layout {

void RegisterBattleScenes(engine::SceneManager& scenes);

// Builds one battle scene under `root`. Loaded on its own (a test, the driver's
// `load`), it makes the game state first and points it at this battle.
void BuildBattleScene(engine::GameObject& root, const BattleInfo& battle);

}  // namespace game::layout
