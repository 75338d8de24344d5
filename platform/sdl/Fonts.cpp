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
  lines.clear();
  size_t paragraph = 0;
  while (true) {
    size_t stop = text.find('\n', paragraph);
    if (stop == std::string_view::npos) stop = text.size();
    size_t at = paragraph;
    while (true) {
      const size_t end = wrapWidth > 0 ? LineEnd(font, text, at, stop, wrapWidth) : stop;
      // Spaces at a break belong to neither line.
      size_t trimmed = end;
      while (trimmed > at && text[trimmed - 1] == ' ') --trimmed;
      lines.push_back({at, trimmed, LineWidth(font, text.substr(at, trimmed - at))});
      size_t next = end;
      while (next < stop && text[next] == ' ') ++next;
      if (next >= stop) break;
      at = next;
    }
    if (stop == text.size()) break;
    paragraph = stop + 1;
  }
}

size_t Fonts::LineEnd(TTF_Font* font, std::string_view text, size_t at, size_t stop, int wrapWidth) {
  if (LineWidth(font, text.substr(at, stop - at)) <= wrapWidth) return stop;
  // Greedy filling: the longest start of what is left that fits, cut back to the
  // last place where a line may break.
  size_t cursor = at, fits = at, lastBreak = at;
  char32_t previous = 0;
  while (cursor < stop) {
    size_t after = cursor;
    const char32_t c = NextCodePoint(text, after);
    if (cursor > at && MayBreakBetween(previous, c)) lastBreak = cursor;
    // Trailing spaces may hang past the edge.
    if (c != ' ' && LineWidth(font, text.substr(at, after - at)) > wrapWidth) break;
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
