#include "platform/web/TextLines.h"

#include <algorithm>

#include "platform/web/Imports.h"

namespace platform::web {

namespace {

// The browser lays text out unhinted, about half a percent wider than the
// desktop's hinted font at the same size; lines may pass the wrap width by this
// much, so that a line that fits on the desktop is not broken here.
constexpr float kUnhintedSlack = 1.01f;

}  // namespace

const TextLines::Layout& TextLines::Get(const std::string& text, int size, bool bold, int wrapWidth) {
  Key key{text, size, bold, wrapWidth};
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  // Labels that change every frame (a counter, a typing effect) would grow this
  // without end; starting over now and then costs a few measurements.
  if (layouts_.size() > 4096) layouts_.clear();
  Layout layout;
  const auto measure = [&](std::string_view run) { return brawnelle_text_width(run.data(), run.size(), size, bold ? 1 : 0); };
  engine::WrapText(text, static_cast<float>(wrapWidth) * kUnhintedSlack, measure, layout.lines);
  for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
  layout.skip = brawnelle_line_skip(size, bold ? 1 : 0);
  return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

}  // namespace platform::web
