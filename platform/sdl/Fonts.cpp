/*
 * Searches fontconfig for a regular and a bold face, opens them through SDL_ttf on demand, and
 * measures text with them. Get and available both run FindFaces first, so the search happens at
 * whichever comes first. Get then adjusts the one shared font of a weight to the requested size
 * and outline, and Layout passes that font's widths to the engine's wrapping rule. Measure chains
 * Get and Layout, while a caller of Layout must fetch the font itself and use it before another
 * Get changes it.
 */
#include "platform/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace platform {

namespace {

// Letters the face must have: a Hangul syllable, a kana, a Kanji and Latin.
constexpr FcChar32 kMustCover[] = {0xAC00, 0x3042, 0x65E5, 'A'};

// The character set belongs to the pattern and is only borrowed here, so it is not destroyed.
bool Covers(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  return std::all_of(std::begin(kMustCover), std::end(kMustCover),
                     [&](FcChar32 c) { return FcCharSetHasChar(chars, c) != 0; });
}

std::optional<FontFace> FaceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  // The path also belongs to the pattern. FontFace copies it into a std::string, so the result
  // outlives the pattern that the caller destroys.
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace

namespace {

// The best match for the family at a weight, or failing that the best of the
// fonts that cover all scripts.
std::optional<FontFace> FindIn(FcConfig* config, int weight) {
  std::optional<FontFace> face;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK KR"));
  if (!pattern) return face;
  FcPatternAddInteger(pattern, FC_WEIGHT, weight);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // FcFontMatch returns the nearest font even when the family is not installed, so the match
  // counts only if it covers the required letters.
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    if (Covers(match)) face = FaceOf(match);
    FcPatternDestroy(match);
  }
  if (!face) {
    // The list runs from closest to furthest, so the first covering font wins. FcFalse keeps fonts
    // that add no new characters, which trimming could drop.
    if (FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
      for (int i = 0; i < sorted->nfont && !face; ++i)
        if (Covers(sorted->fonts[i])) face = FaceOf(sorted->fonts[i]);
      FcFontSetDestroy(sorted);
    }
  }
  FcPatternDestroy(pattern);
  return face;
}

}  // namespace

FontFaces FindFontFaces() {
  // A configuration of our own, read once and freed after the search: nothing of
  // fontconfig stays alive afterwards.
  FontFaces faces;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return faces;
  faces.regular = FindIn(config, FC_WEIGHT_REGULAR);
  faces.bold = FindIn(config, FC_WEIGHT_BOLD);
  FcConfigDestroy(config);
  return faces;
}

std::optional<FontFace> FindFontFace(bool bold) {
  FontFaces faces = FindFontFaces();
  return bold ? faces.bold : faces.regular;
}

Fonts::Fonts() { ttfReady_ = TTF_Init() == 0; }

Fonts::~Fonts() {
  for (Weight* weight : {&regular_, &bold_})
    if (weight->font) TTF_CloseFont(weight->font);
  if (ttfReady_) TTF_Quit();
}

void Fonts::FindFaces() {
  if (searched_ || !ttfReady_) return;
  // Set before the search, so a system without a suitable font is searched only once.
  searched_ = true;
  FontFaces faces = FindFontFaces();
  regular_.face = faces.regular;
  // Without a bold face, bold text uses the regular one, opened a second time as its own font.
  bold_.face = faces.bold ? faces.bold : faces.regular;
}

bool Fonts::available() {
  FindFaces();
  return regular_.face.has_value();
}

TTF_Font* Fonts::Get(int size, bool bold, int outline) {
  FindFaces();
  size = std::clamp(size, 1, 512);
  Weight& weight = bold ? bold_ : regular_;
  if (!weight.opened) {
    weight.opened = true;
    if (weight.face) weight.font = TTF_OpenFontIndex(weight.face->file.c_str(), size, static_cast<long>(weight.face->index));
    weight.size = size;
  }
  if (!weight.font) return nullptr;
  // Changing size or outline discards SDL_ttf's cached glyphs, so both are set only when they
  // differ.
  if (weight.size != size) {
    if (TTF_SetFontSize(weight.font, size) != 0) return nullptr;
    weight.size = size;
  }
  if (weight.outline != outline) {
    TTF_SetFontOutline(weight.font, outline);
    weight.outline = outline;
  }
  return weight.font;
}

int Fonts::LineWidth(TTF_Font* font, std::string_view text) {
  // SDL_ttf needs a terminated string, which a view does not promise; the member buffer is reused
  // between calls.
  scratch_.assign(text);
  int w = 0, h = 0;
  if (scratch_.empty() || TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
  return w;
}

void Fonts::Layout(TTF_Font* font, std::string_view text, int wrapWidth, std::vector<Line>& lines) {
  engine::WrapText(text, static_cast<float>(wrapWidth),
                   [&](std::string_view run) { return static_cast<float>(LineWidth(font, run)); }, wrapped_);
  lines.clear();
  for (const engine::TextLine& line : wrapped_) lines.push_back({line.begin, line.end, static_cast<int>(line.width)});
}

engine::Vec2 Fonts::Measure(std::string_view text, int size, float wrapWidth, bool bold) {
  TTF_Font* font = Get(size, bold);
  if (!font) return {};
  std::vector<Line> lines;
  Layout(font, text, static_cast<int>(wrapWidth), lines);
  int widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  // Height counts line skips, not glyph heights: 3 lines with a skip of 40 give 120.
  return {static_cast<float>(widest), static_cast<float>(static_cast<int>(lines.size()) * TTF_FontLineSkip(font))};
}

}  // namespace platform
