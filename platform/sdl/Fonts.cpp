#include "platform/sdl/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace platform {

namespace {

// Letters the face must have: a Hangul syllable, a kana, a Kanji and Latin.
constexpr FcChar32 kMustCover[] = {0xAC00, 0x3042, 0x65E5, 'A'};

bool Covers(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  return std::all_of(std::begin(kMustCover), std::end(kMustCover),
                     [&](FcChar32 c) { return FcCharSetHasChar(chars, c) != 0; });
}

std::optional<FontFace> FaceOf(FcPattern* font) {
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontFace> FindFontFace(bool bold) {
  // A configuration of our own, freed after the search: nothing of fontconfig
  // stays alive between searches.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<FontFace> face;
  if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK KR"))) {
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // The best match, or failing that the best of the fonts that cover all scripts.
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
      if (Covers(match)) face = FaceOf(match);
      FcPatternDestroy(match);
    }
    if (!face) {
      if (FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont && !face; ++i)
          if (Covers(sorted->fonts[i])) face = FaceOf(sorted->fonts[i]);
        FcFontSetDestroy(sorted);
      }
    }
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return face;
}

Fonts::Fonts() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) return;
  regular_ = FindFontFace(false);
  bold_ = FindFontFace(true);
  if (!bold_) bold_ = regular_;
}

Fonts::~Fonts() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* Fonts::Get(int size, bool bold, int outline) {
  size = std::clamp(size, 1, 512);
  const auto key = std::make_tuple(size, bold, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = nullptr;
  if (const auto& face = bold ? bold_ : regular_) {
    font = TTF_OpenFontIndex(face->file.c_str(), size, face->index);
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
  }
  // A failure is kept too, so a missing font is looked for once.
  fonts_[key] = font;
  return font;
}

int Fonts::LineWidth(TTF_Font* font, std::string_view text) {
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
  return {static_cast<float>(widest), static_cast<float>(static_cast<int>(lines.size()) * TTF_FontLineSkip(font))};
}

}  // namespace platform
