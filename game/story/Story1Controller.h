#pragma once
// The story controller of Part 1: the Prologue and chapters 1 to 7 ("00.Prologue"
// to "07.Ch7"). Its stage direction is the Part 1 book.

#include "game/story/Part1Book.h"
#include "game/story/StoryController.h"

namespace game::story {

class Story1Controller : public StoryController {
 public:
  Story1Controller() : StoryController(Part1Book()) {}
};

}  // namespace game::story
