#include "engine/Platform.h"

#include <algorithm>
#include <vector>

#include "engine/TextWrap.h"

namespace engine {

Vec2 Platform::MeasureText(const std::string& text, int fontSize, float wrapWidth) const {
  // Without a font: a fair guess of each character's width (a Hangul syllable or
  // kana is three bytes and about one font size wide; Latin about half), broken
  // into lines by the same rule as real text.
  const auto size = static_cast<float>(fontSize);
  auto guess = [size](std::string_view run) {
    float width = 0;
    for (char byte : run) {
      const auto c = static_cast<unsigned char>(byte);
      if ((c & 0xC0) != 0x80) width += c >= 0xE0 ? size : size * 0.55f;
    }
    return width;
  };
  std::vector<TextLine> lines;
  WrapText(text, wrapWidth, guess, lines);
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return {widest, static_cast<float>(lines.size()) * size * 1.3f};
}

}  // namespace engine
