#pragma once
// The story scenes of Part 1: "00.Prologue" to "07.Ch7".

namespace engine {
class SceneManager;
}

namespace game::layout {

void RegisterStoryScenes(engine::SceneManager& scenes);

}  // namespace game::layout
