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
//
// Beside each command a byte says whether it differs from the previous frame's
// command at the same place (its numbers, its string, its lines), so that the
// host skips a frame in which nothing changed and repaints only where something did.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "platform/web/TextLines.h"

namespace platform::web {

class FrameBuffer {
 public:
  static constexpr size_t kStride = 24;

  explicit FrameBuffer(TextLines& lines) : lines_(lines) {}
  void Write(const engine::DrawList& list);

  // The numbers the host reads first: where the commands, strings and lines are
  // and how many of each; where the changed bytes are and how many commands
  // changed (every one, when their count did); and the frame's serial number, so
  // that the host knows the previous frame was the one it saw.
  const uint32_t* header() const { return header_; }

 private:
  float String(const std::string& text);
  std::string_view StringOf(const std::vector<float>& commands, size_t at,
                            const std::vector<std::pair<size_t, size_t>>& spans, const std::string& arena) const;
  // Whether the command at `i` is the previous frame's command at `i`.
  bool SameAsBefore(size_t i) const;
  void MarkChanges();

  TextLines& lines_;
  std::vector<float> commands_;
  std::vector<uint32_t> strings_;
  std::vector<float> lineData_;
  std::string arena_;  // the strings of this frame, copied: objects may go first
  std::vector<std::pair<size_t, size_t>> spans_;
  // The previous frame, kept to compare with (swapped, so a steady frame allocates nothing).
  std::vector<float> before_, linesBefore_;
  std::string arenaBefore_;
  std::vector<std::pair<size_t, size_t>> spansBefore_;
  std::vector<uint8_t> changed_;
  uint32_t serial_ = 0;
  uint32_t header_[9] = {};
};

}  // namespace platform::web
