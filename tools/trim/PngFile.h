#pragma once
// An RGBA picture read from and written to PNG through libpng, with the frame a
// trimmed picture was cut from: an oFFs chunk (where the picture lies in the
// frame) and a vpAg chunk (the frame's size), both in pixels, before the pixels.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trim {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // w * h * 4 bytes, rows top to bottom
  // The frame; the picture's own size and no offset when it is untrimmed.
  int offsetX = 0, offsetY = 0, frameW = 0, frameH = 0;

  Picture() = default;
  Picture(int width, int height)
      : w(width), h(height), rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4), frameW(width), frameH(height) {}
  bool trimmed() const { return offsetX != 0 || offsetY != 0 || frameW != w || frameH != h; }
  uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4]; }
  const uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
  }
};

// Any PNG as 8-bit RGBA, with the frame its chunks name when both are there and
// hold the picture; nothing when the file is not a readable PNG.
std::optional<Picture> ReadPng(const std::string& file);
// Writes through a temporary file renamed into place, so that a file is never
// left half written and a picture may be written over the file it was read from.
// The frame chunks are written for a trimmed picture only.
bool WritePng(const std::string& file, const Picture& picture);

// Replaces `to` with a copy of `from` (nothing to do when they are one file).
bool CopyFile(const std::string& from, const std::string& to);

}  // namespace trim
