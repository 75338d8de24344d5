#pragma once
// "02.Menu": the title, the Part buttons, settings, store, share and exit, and the
// popups of the menu (settings and the three chapter lists).

#include "engine/GameObject.h"

namespace game::layout {

void BuildMenuScene(engine::GameObject& root);

}  // namespace game::layout
