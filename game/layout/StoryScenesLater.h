#pragma once
// The story scenes of Parts 2 and 3: "08.Ch8" to "13.Ch13" and "14.Ch14" to
// "19.Epilogue".

namespace engine {
class SceneManager;
}

namespace game::layout {

void RegisterLaterStoryScenes(engine::SceneManager& scenes);

}  // namespace game::layout
