#pragma once
// The stage direction of Part 1 of the story: scripts, segment tags, portraits,
// highlight and grey tables, and the cue table of every stage code.

#include "game/story/CueTable.h"

namespace game::story {

const StoryBook& Part1Book();

}  // namespace game::story
