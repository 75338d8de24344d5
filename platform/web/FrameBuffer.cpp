/*
 * Flattens a draw list into tables of numbers that the host reads straight from memory, and marks
 * which commands differ from the frame before. Write sets last frame's tables aside, refills the
 * current ones, then publishes their addresses and sizes in the header. MarkChanges runs last,
 * since it compares the finished tables of both frames. Strings and text lines go into side
 * tables, and commands refer to them by index.
 */
#include "platform/web/FrameBuffer.h"

#include "engine/Resources.h"

namespace platform::web {

namespace {

using Kind = engine::DrawCommand::Kind;

// Pointers are 32 bits wide on wasm32, so the cast loses nothing there; a 64-bit build would keep
// only the low half.
uint32_t Address(const void* pointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)); }

float KindNumber(Kind kind) {
  switch (kind) {
    case Kind::Sprite: return 0;
    case Kind::Text: return 1;
    case Kind::Fill: return 2;
    case Kind::Clip: return 3;
    case Kind::Unclip: return 4;
  }
  return 4;
}

}  // namespace

// Appends without looking for duplicates: after a first string of 5 bytes, the second gets offset
// 5 and index 1. The index travels as a float, which is exact up to 2^24.
float FrameBuffer::String(const std::string& text) {
  spans_.emplace_back(arena_.size(), text.size());
  arena_ += text;
  return static_cast<float>(spans_.size() - 1);
}

std::string_view FrameBuffer::StringOf(const std::vector<float>& commands, size_t at,
                                       const std::vector<std::pair<size_t, size_t>>& spans,
                                       const std::string& arena) const {
  const auto [offset, length] = spans[static_cast<size_t>(commands[at + 9])];
  return std::string_view(arena).substr(offset, length);
}

// Needs both frames to hold the same number of commands, which MarkChanges checks first; otherwise
// before_ could be read past its end.
bool FrameBuffer::SameAsBefore(size_t i) const {
  const size_t at = i * kStride;
  // The string's and the first line's numbers are places in this frame's tables:
  // what they point at is compared instead.
  for (size_t k = 0; k < kStride; ++k)
    if (k != 9 && k != 16 && commands_[at + k] != before_[at + k]) return false;
  const float kind = commands_[at];
  // Fills and clips leave slot 9 at zero without owning a string, so they must return before the
  // lookup.
  if (kind != 0 && kind != 1) return true;
  if (StringOf(commands_, at, spans_, arena_) != StringOf(before_, at, spansBefore_, arenaBefore_)) return false;
  if (kind == 1) {
    // The loop above already found slot 17 equal, so one line count serves both frames' tables.
    const size_t lines = static_cast<size_t>(commands_[at + 17]) * 3;
    const size_t now = static_cast<size_t>(commands_[at + 16]) * 3, then = static_cast<size_t>(before_[at + 16]) * 3;
    for (size_t k = 0; k < lines; ++k)
      if (lineData_[now + k] != linesBefore_[then + k]) return false;
  }
  return true;
}

void FrameBuffer::MarkChanges() {
  const size_t count = commands_.size() / kStride;
  const bool sameCount = before_.size() == commands_.size();
  changed_.resize(count);
  uint32_t changes = 0;
  for (size_t i = 0; i < count; ++i) {
    changed_[i] = !sameCount || !SameAsBefore(i);
    changes += changed_[i];
  }
  header_[6] = Address(changed_.data());
  header_[7] = sameCount ? changes : static_cast<uint32_t>(count) + 1;  // more than all: the count changed
  header_[8] = ++serial_;
}

void FrameBuffer::Write(const engine::DrawList& list) {
  // All four tables swap together, because the old commands' indices only make sense with the old
  // spans, arena and lines.
  commands_.swap(before_);
  lineData_.swap(linesBefore_);
  arena_.swap(arenaBefore_);
  spans_.swap(spansBefore_);
  commands_.clear();
  lineData_.clear();
  arena_.clear();
  spans_.clear();
  for (const engine::DrawCommand& c : list.commands()) {
    commands_.resize(commands_.size() + kStride, 0.0f);
    float* at = commands_.data() + commands_.size() - kStride;
    at[0] = KindNumber(c.kind);
    at[1] = c.dst.x, at[2] = c.dst.y, at[3] = c.dst.w, at[4] = c.dst.h;
    at[5] = c.color.r, at[6] = c.color.g, at[7] = c.color.b, at[8] = c.color.a;
    if (c.kind == Kind::Sprite) {
      at[9] = String(c.sprite->file);
      at[10] = static_cast<float>(c.srcX), at[11] = static_cast<float>(c.srcY);
      at[12] = static_cast<float>(c.srcW), at[13] = static_cast<float>(c.srcH);
      at[14] = static_cast<float>((c.flipX ? 1 : 0) | (c.flipY ? 2 : 0));
    } else if (c.kind == Kind::Text) {
      const engine::Text& text = *c.text;
      // The reference holds only until a later Get, which may empty the cache, so the lines are
      // copied out within this iteration.
      const TextLines::Layout& layout = lines_.Get(text.text, text.fontSize, text.bold, c.wrapWidth);
      at[9] = String(text.text);
      at[10] = static_cast<float>(text.fontSize);
      at[11] = static_cast<float>((text.bold ? 1 : 0) | (text.outline.a > 0 ? 2 : 0));
      at[12] = text.align == engine::Align::Left ? 0.0f : text.align == engine::Align::Right ? 2.0f : 1.0f;
      at[13] = text.valign == engine::VAlign::Top ? 0.0f : text.valign == engine::VAlign::Bottom ? 2.0f : 1.0f;
      at[14] = c.scaleX, at[15] = c.scaleY;
      at[16] = static_cast<float>(lineData_.size() / 3);
      at[17] = static_cast<float>(layout.lines.size());
      at[18] = layout.width;
      at[19] = layout.skip;
      at[20] = text.outline.r, at[21] = text.outline.g, at[22] = text.outline.b, at[23] = text.outline.a;
      for (const TextLine& line : layout.lines) {
        lineData_.push_back(static_cast<float>(line.begin));
        lineData_.push_back(static_cast<float>(line.end));
        lineData_.push_back(line.width);
      }
    }
  }
  // Pointers only once the arena has stopped growing.
  strings_.clear();
  for (const auto& [offset, length] : spans_) {
    strings_.push_back(Address(arena_.data() + offset));
    strings_.push_back(static_cast<uint32_t>(length));
  }
  header_[0] = Address(commands_.data());
  header_[1] = static_cast<uint32_t>(commands_.size() / kStride);
  header_[2] = Address(strings_.data());
  header_[3] = static_cast<uint32_t>(spans_.size());
  header_[4] = Address(lineData_.data());
  header_[5] = static_cast<uint32_t>(lineData_.size() / 3);
  MarkChanges();
}

}  // namespace platform::web
