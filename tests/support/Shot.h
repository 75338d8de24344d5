#pragma once
// A shot (a PNG written by the renderer) read back for its pixels.

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace test_shots {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

class Shot {
 public:
  explicit Shot(const std::string& png) {
    if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p & 0xff)};
  }
  // The pixel of a canvas point in a 720 x 1280 shot: origin at the centre, y up.
  Rgb Canvas(float x, float y) const { return At(static_cast<int>(360 + x), static_cast<int>(640 - y)); }
  // How many pixels of a range are brighter than dark grey.
  int LitIn(int x0, int y0, int x1, int y1) const {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Rgb c = At(x, y);
        if (c.r + c.g + c.b > 200) ++lit;
      }
    return lit;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace test_shots
