#pragma once
// The text-fit measurement: every label of every scene and popup, in one language,
// measured with the game's real font as the desktop draws it, against its box.
// Hidden objects (popups, result buttons, later pages) are shown for the walk so
// that their controllers set their texts; the tutorial is paged through. The same
// walk as the text-fit test, kept here so that the report can list the margins.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace platform {
class Fonts;
}

namespace report {

struct TextBox {
  std::string language, where, path, text;
  engine::Vec2 box;        // the label's box, canvas units
  engine::Vec2 used;       // what its text takes, wrapped at the box's width
  engine::Vec2 oneLine;    // what it takes on one line
  // The room a longer text would run out of: down when the text wraps or the box has
  // room for another line, else across. Negative when the text spills over.
  float Margin() const {
    const float down = box.y - used.y;
    if (down < 0) return std::min(down, box.x - used.x);
    return oneLine.x > box.x || down >= oneLine.y ? down : box.x - oneLine.x;
  }
};

std::vector<TextBox> MeasureLabels(platform::Fonts& fonts, const std::string& language);

}  // namespace report
