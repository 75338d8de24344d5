#pragma once
// Where the 720 x 1280 canvas sits in a window or picture of any size: scaled to fit
// whole, centred, with bars on the two sides that are left over. Canvas units have
// their origin at the centre and y up; pixels have theirs at the top-left, y down.

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace platform {

struct Letterbox {
  static constexpr float kCanvasWidth = 720;
  static constexpr float kCanvasHeight = 1280;

  float scale = 1;  // pixels per canvas unit
  float left = 0;   // pixel of the canvas's left edge
  float top = 0;    // pixel of the canvas's top edge

  static Letterbox Fit(int width, int height) {
    const auto outputWidth = static_cast<float>(std::max(width, 1));
    const auto outputHeight = static_cast<float>(std::max(height, 1));
    Letterbox box;
    box.scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
    // Whole-pixel offsets keep the bars' edges sharp.
    box.left = std::floor((outputWidth - kCanvasWidth * box.scale) / 2);
    box.top = std::floor((outputHeight - kCanvasHeight * box.scale) / 2);
    return box;
  }

  float width() const { return kCanvasWidth * scale; }
  float height() const { return kCanvasHeight * scale; }
  float PixelX(float canvasX) const { return left + (canvasX + kCanvasWidth / 2) * scale; }
  float PixelY(float canvasY) const { return top + (kCanvasHeight / 2 - canvasY) * scale; }
  engine::Vec2 ToCanvas(float pixelX, float pixelY) const {
    return {(pixelX - left) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (pixelY - top) / scale};
  }
  bool InsideCanvas(float pixelX, float pixelY) const {
    return pixelX >= left && pixelX < left + width() && pixelY >= top && pixelY < top + height();
  }
};

}  // namespace platform
