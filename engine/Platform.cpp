#include "engine/Platform.h"

namespace engine {

Vec2 Platform::MeasureText(const std::string& text, int fontSize, float wrapWidth) const {
  // Without a font: a fair guess from the number of characters (a Hangul syllable
  // or kana is three bytes and about one font size wide; Latin about half).
  float width = 0, lineWidth = 0;
  int lines = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n') { ++lines; lineWidth = 0; continue; }
    if ((c & 0xC0) == 0x80) continue;
    const float glyph = c >= 0xE0 ? static_cast<float>(fontSize) : static_cast<float>(fontSize) * 0.55f;
    if (wrapWidth > 0 && lineWidth + glyph > wrapWidth) { ++lines; lineWidth = 0; }
    lineWidth += glyph;
    if (lineWidth > width) width = lineWidth;
  }
  return {width, static_cast<float>(lines) * static_cast<float>(fontSize) * 1.3f};
}

}  // namespace engine
