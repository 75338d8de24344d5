#pragma once
// A picture drawn in its object's rectangle, tinted by a colour with alpha. With no
// sprite at all it is a plain rectangle of its colour; a sprite whose file is
// missing draws nothing.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

class Image : public Component {
 public:
  Image() = default;
  explicit Image(SpriteRef s, Color c = Color::White()) : sprite(std::move(s)), color(c) {}

  SpriteRef sprite;
  Color color = Color::White();
  // Part of the picture shown from the left, for gauges and bars (1 = all of it).
  float fillAmount = 1;
  bool flipX = false;
  // Whether the image catches taps (a backdrop panel shields what lies under it).
  bool raycastTarget = true;
};

}  // namespace engine
