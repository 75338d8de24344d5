#pragma once
// The story controller of Part 3: chapters 14 to 18 and the Epilogue ("14.Ch14" to
// "19.Epilogue"). Its stage direction is the Part 3 book, with the shuriken sound
// routine of the chase and the rain of the western marsh.

#include "game/story/Part3Cues.h"
#include "game/story/StoryController.h"

namespace game::story {

class Story3Controller : public StoryController {
 public:
  Story3Controller() : StoryController(Story3Book()) {}
};

}  // namespace game::story
