#pragma once
// The story controller of Part 2: chapters 8 to 13 ("08.Ch8" to "13.Ch13"). Its
// stage direction is the Part 2 book; the end of chapter 11 may first ask for a
// review, and while that request is up the Back key belongs to it.

#include "game/story/Part2Cues.h"
#include "game/story/StoryController.h"

namespace game::story {

class Story2Controller : public StoryController {
 public:
  Story2Controller() : StoryController(Story2Book()) {}
};

}  // namespace game::story
