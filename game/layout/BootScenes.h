#pragma once
// The intro scene (the game state is created here, first of all), the ending
// scene, and the main menu's stand-in until the menus land.

namespace engine {
class GameObject;
}

namespace game::layout {

void BuildIntroScene(engine::GameObject& root);
void BuildEndScene(engine::GameObject& root);
void BuildMenuPlaceholderScene(engine::GameObject& root);

}  // namespace game::layout
