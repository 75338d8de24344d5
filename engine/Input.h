#pragma once
// Keys and pointer events as the game sees them. The runtime queues events; the
// frame loop delivers them at the start of the next frame.

#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Back is the device's Back key, the Escape key on a desktop. Pause is no key: the
// player left the game for another app or tab, and a scene in play pauses itself.
enum class Key { Back, Left, Right, Up, Space, Enter, Pause, Count };

struct PointerEvent {
  // Wheel: the mouse wheel turned over `position`; it scrolls the scroll view there.
  enum Type { Down, Move, Up, Wheel } type;
  Vec2 position;  // canvas units, origin at the centre, y up
  float notches = 0;  // Wheel only: positive away from the player, towards the top of a list
};

class Input {
 public:
  bool GetKeyDown(Key key) const { return down_[static_cast<size_t>(key)]; }

 private:
  friend class Engine;
  std::array<bool, static_cast<size_t>(Key::Count)> down_{};
  std::array<bool, static_cast<size_t>(Key::Count)> queued_{};
  std::vector<PointerEvent> pointer_;
};

}  // namespace engine
