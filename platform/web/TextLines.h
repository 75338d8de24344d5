#pragma once
// Texts broken into lines by the engine's rule (engine/TextWrap.h), the desktop's,
// measured with the browser's fonts: a label that fits on the desktop fits in the
// browser.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/TextWrap.h"

namespace platform::web {

using engine::TextLine;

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
