#pragma once
// How the 720 x 1280 canvas meets a screen of any shape. The canvas is scaled to fit
// whole and centred; the screen's leftover on two sides is more canvas, not bars:
// the visible canvas rectangle is 720 wide and taller on a tall phone, 1280 high
// and wider on a tablet. Backgrounds cover it, controls anchor to its edges (see
// Anchor.h), and everything else keeps its place and proportions at the centre.
//
// This is the one mapping between canvas units (origin at the centre, y up) and
// screen pixels (origin at the top-left, y down): drawing and hit testing in every
// runtime go through it.

#include <algorithm>

#include "engine/Math.h"

namespace engine {

// The size of the canvas every scene is laid out on, in canvas units.
inline constexpr Vec2 kCanvas{720, 1280};

struct ScreenFit {
  float scale = 1;         // pixels per canvas unit
  Vec2 pixels = kCanvas;   // the screen's size
  Vec2 visible = kCanvas;  // the canvas rectangle the screen shows

  static ScreenFit For(int width, int height) {
    ScreenFit fit;
    fit.pixels = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    fit.scale = std::min(fit.pixels.x / kCanvas.x, fit.pixels.y / kCanvas.y);
    fit.visible = {fit.pixels.x / fit.scale, fit.pixels.y / fit.scale};
    return fit;
  }

  // The visible rectangle's edges in canvas units.
  float left() const { return -visible.x / 2; }
  float right() const { return visible.x / 2; }
  float top() const { return visible.y / 2; }
  float bottom() const { return -visible.y / 2; }
  // The canvas area added beyond 720 x 1280 on each side (one of them is 0).
  Vec2 margin() const { return {(visible.x - kCanvas.x) / 2, (visible.y - kCanvas.y) / 2}; }

  float PixelX(float canvasX) const { return pixels.x / 2 + canvasX * scale; }
  float PixelY(float canvasY) const { return pixels.y / 2 - canvasY * scale; }
  Vec2 ToCanvas(float pixelX, float pixelY) const {
    return {(pixelX - pixels.x / 2) / scale, (pixels.y / 2 - pixelY) / scale};
  }
};

}  // namespace engine
