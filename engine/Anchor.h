#pragma once
// Where a scene object stands when the screen shows more than the 720 x 1280 canvas
// (see ScreenFit.h). An object without an anchor keeps its canvas position: the
// playing area stays centred and keeps its proportions. An edge or corner anchor
// moves the object by the extra canvas on that side, so a button authored at the
// canvas's top-left corner stays at the screen's top-left corner. Cover grows the
// object's own rectangle (not its children) evenly until what covered the canvas
// covers the screen: backgrounds and full-screen art, cropped rather than stretched.
//
// Offsets add up through parents, so anchor an object or its parent, not both.

#include <algorithm>
#include <cstdint>

#include "engine/Math.h"
#include "engine/ScreenFit.h"

namespace engine {

enum class Anchor : uint8_t { None, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Cover };

// The move an anchor makes, in canvas units.
inline Vec2 AnchorOffset(Anchor anchor, const ScreenFit& fit) {
  const Vec2 m = fit.margin();
  switch (anchor) {
    case Anchor::Top: return {0, m.y};
    case Anchor::Bottom: return {0, -m.y};
    case Anchor::Left: return {-m.x, 0};
    case Anchor::Right: return {m.x, 0};
    case Anchor::TopLeft: return {-m.x, m.y};
    case Anchor::TopRight: return {m.x, m.y};
    case Anchor::BottomLeft: return {-m.x, -m.y};
    case Anchor::BottomRight: return {m.x, -m.y};
    case Anchor::None: case Anchor::Cover: return {};
  }
  return {};
}

// The factor a covering object's rectangle grows by: a hair more than enough, so
// that rounding to pixels never leaves the screen's last row or column bare.
inline float CoverScale(const ScreenFit& fit) {
  constexpr float kBleed = 1.002f;
  return kBleed * std::max(fit.visible.x / kCanvas.x, fit.visible.y / kCanvas.y);
}

}  // namespace engine
