#pragma once
// Reads a PNG file straight into a smaller picture, a few rows at a time, so a
// big sheet shown at a fraction of its size never exists in memory whole.
//
//   ShrunkPng png = ReadShrunkPng("Img_Main/UIMain.png", 0.625f);
//   if (png.surface) ...  // ARGB8888, round(w * scale) x round(h * scale)
//
// Each pixel of the result is the average of the file's pixels it covers,
// weighted by how much of each it covers and by their opacity (so transparent
// pixels lend an edge no colour).

#include <SDL.h>

#include <string>

namespace platform {

// No picture of the game is larger on a side; a file that claims more is damaged
// and is a missing picture, found out from its header before anything is made
// for it.
constexpr int kLargestPictureSide = 2048;

struct ShrunkPng {
  SDL_Surface* surface = nullptr;  // nullptr: not a PNG read this way (the caller reads it as it is)
  int fileWidth = 0, fileHeight = 0;
  bool opaque = false;  // the file has no transparency at all
};

// `scale` in (0, 1). Interlaced files, anything that is not a PNG (or not a
// regular file) and a PNG larger than kLargestPictureSide on a side give no surface.
ShrunkPng ReadShrunkPng(const std::string& file, float scale);

}  // namespace platform
