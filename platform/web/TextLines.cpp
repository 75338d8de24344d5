#include "platform/web/TextLines.h"

#include <algorithm>

#include "platform/web/Imports.h"

namespace platform::web {

namespace {

// The browser lays text out unhinted, about half a percent wider than the
// desktop's hinted font at the same size; lines may pass the wrap width by this
// much, so that a line that fits on the desktop is not broken here.
constexpr float kUnhintedSlack = 1.01f;

// Decodes the code point at `at` and moves past it; broken bytes count as one.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
  size_t i = 1;
  for (; i < static_cast<size_t>(length) && at + i < text.size(); ++i)
    c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  at += i;
  return c;
}

// Kana, Kanji and full-width forms: a line may break before and after each.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Closing punctuation never starts a line.
bool StaysWithPrevious(char32_t c) {
  constexpr std::u32string_view kClosers = U"、。，．・：；！？」』）】〉》〕ー…,.!?;:)]}";
  return kClosers.find(c) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t previous, char32_t c) {
  if (StaysWithPrevious(c)) return false;
  return c == ' ' || previous == ' ' || BreaksAnywhere(c) || BreaksAnywhere(previous);
}

// Where the line that starts at `at` ends, before `stop` (a line feed or the end).
size_t LineEnd(std::string_view text, size_t at, size_t stop, float wrapWidth, const MeasureLine& width) {
  if (width(text.substr(at, stop - at)) <= wrapWidth) return stop;
  // Greedy filling: the longest start of what is left that fits, cut back to the
  // last place where a line may break.
  size_t cursor = at, fits = at, lastBreak = at;
  char32_t previous = 0;
  while (cursor < stop) {
    size_t after = cursor;
    const char32_t c = NextCodePoint(text, after);
    if (cursor > at && MayBreakBetween(previous, c)) lastBreak = cursor;
    // Trailing spaces may hang past the edge.
    if (c != ' ' && width(text.substr(at, after - at)) > wrapWidth) break;
    fits = cursor = after;
    previous = c;
  }
  if (cursor >= stop) return stop;
  if (lastBreak > at) return lastBreak;
  if (fits > at) return fits;
  // Not even one character fits: it gets a line of its own.
  NextCodePoint(text, fits);
  return fits;
}

}  // namespace

void BreakLines(std::string_view text, float wrapWidth, const MeasureLine& width, std::vector<TextLine>& lines) {
  lines.clear();
  size_t paragraph = 0;
  while (true) {
    size_t stop = text.find('\n', paragraph);
    if (stop == std::string_view::npos) stop = text.size();
    size_t at = paragraph;
    while (true) {
      const size_t end = wrapWidth > 0 ? LineEnd(text, at, stop, wrapWidth, width) : stop;
      // Spaces at a break belong to neither line.
      size_t trimmed = end;
      while (trimmed > at && text[trimmed - 1] == ' ') --trimmed;
      lines.push_back({at, trimmed, trimmed > at ? width(text.substr(at, trimmed - at)) : 0});
      size_t next = end;
      while (next < stop && text[next] == ' ') ++next;
      if (next >= stop) break;
      at = next;
    }
    if (stop == text.size()) break;
    paragraph = stop + 1;
  }
}

const TextLines::Layout& TextLines::Get(const std::string& text, int size, bool bold, int wrapWidth) {
  Key key{text, size, bold, wrapWidth};
  if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
  // Labels that change every frame (a counter, a typing effect) would grow this
  // without end; starting over now and then costs a few measurements.
  if (layouts_.size() > 4096) layouts_.clear();
  Layout layout;
  BreakLines(text, static_cast<float>(wrapWidth) * kUnhintedSlack,
             [&](std::string_view line) { return brawnelle_text_width(line.data(), line.size(), size, bold ? 1 : 0); },
             layout.lines);
  for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
  layout.skip = brawnelle_line_skip(size, bold ? 1 : 0);
  return layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

}  // namespace platform::web
