#pragma once
// Texts broken into lines the way the desktop build breaks them, measured with the
// browser's fonts: a label that fits on the desktop fits in the browser.
// Breaks come at line feeds and wherever a line would pass the wrap width: Latin
// and Hangul between words, Kana and Kanji between characters, never before
// closing punctuation; a word wider than the line breaks where it must.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform::web {

struct TextLine {
  size_t begin = 0, end = 0;  // bytes of the text
  float width = 0;            // font pixels
};

// Breaks `text` with `width` measuring one line (0 wrap: only at line feeds).
using MeasureLine = std::function<float(std::string_view)>;
void BreakLines(std::string_view text, float wrapWidth, const MeasureLine& width, std::vector<TextLine>& lines);

// Lines of labels, kept between frames: a label is measured again only when its
// text, size, weight or width changes.
class TextLines {
 public:
  struct Layout {
    std::vector<TextLine> lines;
    float width = 0;  // of the widest line
    float skip = 0;   // from one line to the next
  };
  const Layout& Get(const std::string& text, int size, bool bold, int wrapWidth);

 private:
  using Key = std::tuple<std::string, int, bool, int>;
  std::map<Key, Layout> layouts_;
};

}  // namespace platform::web
