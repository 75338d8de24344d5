#pragma once
// The intro scene (the game state is created here, first of all) and the ending
// scene.

namespace engine {
class GameObject;
}

namespace game::layout {

void BuildIntroScene(engine::GameObject& root);
void BuildEndScene(engine::GameObject& root);

}  // namespace game::layout
