#pragma once
// A text label drawn inside its object's rectangle, wrapped at its width.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Component {
 public:
  Text() = default;
  Text(std::string t, int size, Color c = Color::White(), Align a = Align::Center)
      : text(std::move(t)), fontSize(size), color(c), align(a) {}

  std::string text;
  int fontSize = 32;
  Color color = Color::White();
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  bool bold = false;
  // Outline colour; alpha 0 draws none.
  Color outline{0, 0, 0, 0};
};

}  // namespace engine
