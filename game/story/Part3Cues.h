#pragma once
// The stage direction of Part 3 (chapters 14 to 18 and the Epilogue), played by
// Story3Controller.

#include "game/story/CueTable.h"

namespace game::story {

const StoryBook& Story3Book();

}  // namespace game::story
