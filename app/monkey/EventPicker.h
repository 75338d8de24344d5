#pragma once
// The random player's hand: from what the game shows, the next input as driver
// script lines. Taps land on random points and on random shown buttons, keys,
// slider drags and mouse-wheel turns over a list come as a player gives them, the
// window now and then takes another shape (a phone turned, a window resized),
// waits run 1 to 120 frames, and (unless the player is told to play only) scenes
// are loaded with their stage codes as the tools do.

#include <string>
#include <vector>

#include "app/monkey/SceneView.h"
#include "engine/Random.h"

namespace monkey {

class EventPicker {
 public:
  EventPicker(uint64_t seed, bool playerOnly);

  std::vector<std::string> Next(platform::headless::Runtime& run, const SceneView& view);

 private:
  struct Input {
    std::vector<std::string> lines;
    bool quits = false;  // leaves the game: a player does that seldom
  };
  Input Draw(platform::headless::Runtime& run, const SceneView& view);
  Input Tap(platform::headless::Runtime& run, engine::Vec2 at, std::string line);
  Input Key(const SceneView& view);
  Input Drag(platform::headless::Runtime& run, engine::GameObject& slider);
  Input Wheel(platform::headless::Runtime& run, engine::GameObject& list);
  Input Resize();
  Input Wait();
  Input SceneLoad();

  engine::Random random_;
  bool playerOnly_;
};

// The script line that taps an object: by its path when the path finds it, else at
// its centre.
std::string TapLine(platform::headless::Runtime& run, engine::GameObject& object);

}  // namespace monkey
