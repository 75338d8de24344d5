#pragma once
// The game's typeface and the lines a text breaks into.
//
// One family serves every language the game shows: a face found through
// fontconfig that covers Hangul, Kana and Latin (Noto Sans CJK). It is looked for
// when a text first needs it, so the window's first frame does not wait for it;
// one font is opened per weight and resized to each size asked for (a face of
// the CJK font costs megabytes). Text is broken into lines here, for drawing and
// for measuring alike, so a label is as tall as it was measured.

#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/TextWrap.h"

namespace platform {

struct FontFace {
  std::string file;
  int index = 0;  // face inside a collection (.ttc)
};

struct FontFaces {
  std::optional<FontFace> regular, bold;
};
// The faces that cover Hangul, Kana and Latin, regular and bold, from one
// reading of fontconfig's configuration; nothing when the system has no such font.
FontFaces FindFontFaces();
std::optional<FontFace> FindFontFace(bool bold);

class Fonts {
 public:
  struct Line {
    size_t begin = 0, end = 0;  // bytes of the text
    int width = 0;              // pixels at the font's size
  };

  // Initialises SDL_ttf for as long as the object lives (SDL_ttf counts users).
  // The typeface is looked for at the first use.
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  bool available();
  // The font of a weight at a pixel size, with an outline of `outline` pixels;
  // nullptr without a face. The font is shared: it keeps that size and outline
  // only until the next call.
  TTF_Font* Get(int size, bool bold, int outline = 0);

  // Breaks `text` at its line feeds and wherever a line would pass `wrapWidth`
  // pixels (0: only at line feeds), by the engine's rule (engine/TextWrap.h).
  void Layout(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<Line>& lines);
  // Width of the widest line and height of all lines, in pixels at `size`.
  engine::Vec2 Measure(std::string_view text, int size, float wrapWidth, bool bold = false);

 private:
  int LineWidth(TTF_Font* font, std::string_view text);

  // One opened font of a weight and what it is set to now.
  struct Weight {
    std::optional<FontFace> face;
    TTF_Font* font = nullptr;
    bool opened = false;  // a font that failed to open is not tried again
    int size = 0, outline = 0;
  };
  void FindFaces();

  bool ttfReady_ = false;
  bool searched_ = false;
  Weight regular_, bold_;
  std::string scratch_;
  std::vector<engine::TextLine> wrapped_;
};

}  // namespace platform
