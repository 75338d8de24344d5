#pragma once
// The game's typeface and the lines a text breaks into.
//
// One family serves every language the game shows: a face found through
// fontconfig that covers Hangul, Kana and Latin (Noto Sans CJK). Fonts are opened
// once per size and style and kept for the run. Text is broken into lines here,
// for drawing and for measuring alike, so a label is as tall as it was measured.

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/TextWrap.h"

namespace platform {

struct FontFace {
  std::string file;
  int index = 0;  // face inside a collection (.ttc)
};

// The face that covers Hangul, Kana and Latin, regular or bold; nothing when the
// system has no such font.
std::optional<FontFace> FindFontFace(bool bold);

class Fonts {
 public:
  struct Line {
    size_t begin = 0, end = 0;  // bytes of the text
    int width = 0;              // pixels at the font's size
  };

  // Initialises SDL_ttf for as long as the object lives (SDL_ttf counts users).
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool available() const { return regular_.has_value(); }
  // A font at a pixel size, with an outline of `outline` pixels; nullptr without a face.
  TTF_Font* Get(int size, bool bold, int outline = 0);

  // Breaks `text` at its line feeds and wherever a line would pass `wrapWidth`
  // pixels (0: only at line feeds), by the engine's rule (engine/TextWrap.h).
  void Layout(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<Line>& lines);
  // Width of the widest line and height of all lines, in pixels at `size`.
  engine::Vec2 Measure(std::string_view text, int size, float wrapWidth, bool bold = false);

 private:
  int LineWidth(TTF_Font* font, std::string_view text);

  bool ttfReady_ = false;
  std::optional<FontFace> regular_;
  std::optional<FontFace> bold_;
  std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
  std::string scratch_;
  std::vector<engine::TextLine> wrapped_;
};

}  // namespace platform
