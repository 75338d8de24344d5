#pragma once
// A frame's draw list as the host reads it from the module's memory: plain
// numbers, strings by index, and every text already broken into lines.
//
// Each command is kStride floats:
//   0 kind (0 sprite, 1 text, 2 fill, 3 clip, 4 unclip)   1-4 rectangle   5-8 colour
//   sprite: 9 file (string)  10-13 source rectangle  14 flags (1 flip x, 2 flip y)
//   text:   9 text (string)  10 size  11 flags (1 bold, 2 outline)  12 align
//           (0 left, 1 centre, 2 right)  13 vertical align (0 top, 1 middle,
//           2 bottom)  14-15 scale  16 first line  17 lines  18 block width
//           19 line skip  20-23 outline colour
// Strings are (pointer, length) pairs; lines are (first byte, end byte, width)
// triples. Everything stays valid until the next frame is written.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "platform/web/TextLines.h"

namespace platform::web {

class FrameBuffer {
 public:
  static constexpr size_t kStride = 24;

  explicit FrameBuffer(TextLines& lines) : lines_(lines) {}
  void Write(const engine::DrawList& list);

  // The six numbers the host reads first: where the commands, strings and lines
  // are and how many of each.
  const uint32_t* header() const { return header_; }

 private:
  float String(const std::string& text);

  TextLines& lines_;
  std::vector<float> commands_;
  std::vector<uint32_t> strings_;
  std::vector<float> lineData_;
  std::string arena_;  // the strings of this frame, copied: objects may go first
  std::vector<std::pair<size_t, size_t>> spans_;
  uint32_t header_[6] = {};
};

}  // namespace platform::web
