#pragma once
// Registers every scene of the game with the engine, by name.

namespace engine {
class Engine;
}

namespace game {

void RegisterScenes(engine::Engine& engine);

}  // namespace game
