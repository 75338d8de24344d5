#pragma once
// The stage direction of Part 2 (chapters 8 to 13), played by Story2Controller.

#include "game/story/CueTable.h"

namespace game::story {

const StoryBook& Story2Book();

}  // namespace game::story
