#include "engine/TextWrap.h"

#include <algorithm>

namespace engine {

namespace {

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

enum class Kind { Space, Word, Hiragana, Katakana, Ideograph, Opening, Closing };

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Marks that never start a line: closing punctuation, small kana, the long-vowel
// and iteration marks.
bool NeverStartsLine(char32_t c) {
  return IsIn(U"、。，．・：；！？」』）】〉》〕ー…‥々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.!?;:)]}", c);
}

Kind KindOf(char32_t c) {
  if (c == ' ') return Kind::Space;
  if (IsIn(U"「『（【〈《〔([{", c)) return Kind::Opening;
  // Closing punctuation (the kana among the marks that never start a line stay kana).
  if (NeverStartsLine(c) && !(c >= 0x3041 && c <= 0x30FF)) return Kind::Closing;
  if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
  if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0xFF66 && c <= 0xFF9F)) return Kind::Katakana;
  if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF))
    return Kind::Ideograph;
  return Kind::Word;
}

bool IsCjk(Kind k) { return k == Kind::Hiragana || k == Kind::Katakana || k == Kind::Ideograph; }

// A break between characters where nothing better was found: anywhere but before
// a mark that never starts a line, or inside a Latin or Hangul word.
bool MayBreakInEmergency(char32_t previous, char32_t next) {
  if (NeverStartsLine(next) || KindOf(previous) == Kind::Opening) return false;
  return IsCjk(KindOf(previous)) || IsCjk(KindOf(next));
}

}  // namespace

bool MayBreakBetween(char32_t previous, char32_t next) {
  const Kind before = KindOf(previous), after = KindOf(next);
  if (NeverStartsLine(next) || before == Kind::Opening) return false;
  if (before == Kind::Space || after == Kind::Space) return true;
  if (before == Kind::Closing) return IsCjk(after) || after == Kind::Opening;
  switch (after) {
    case Kind::Hiragana: return false;  // carries on the word before
    case Kind::Katakana: return before != Kind::Katakana;
    case Kind::Ideograph: return before != Kind::Ideograph;  // keeps compounds whole
    case Kind::Opening: case Kind::Word: return IsCjk(before);
    default: return false;
  }
}

namespace {

// Where the line that starts at `at` ends, before `stop` (a line feed or the end).
//
// Greedy filling: the longest start of what is left that fits, cut back to the
// last place where a line may break. The start that fits is found by measuring
// starts of 1, 2, 4, ... characters until one does not fit, then halving between
// the last two: a line costs measures of a few times its own length, never of
// the rest of its paragraph, so wrapping a text costs about its length.
size_t LineEnd(std::string_view text, size_t at, size_t stop, float wrapWidth, const MeasureRun& measure) {
  // Where each character starts, as far as the search has looked.
  std::vector<size_t> starts{at};
  const auto characterEnd = [&](size_t i) {  // where character i ends, or stop
    while (starts.size() <= i + 1 && starts.back() < stop) {
      size_t next = starts.back();
      NextCodePoint(text, next);
      starts.push_back(std::min(next, stop));
    }
    return i + 1 < starts.size() ? starts[i + 1] : stop;
  };
  // Whether the first i + 1 characters are wider than the line; trailing spaces
  // may hang past the edge, so they are not measured.
  const auto overflows = [&](size_t i) {
    size_t end = characterEnd(i);
    while (end > at && text[end - 1] == ' ') --end;
    return measure(text.substr(at, end - at)) > wrapWidth;
  };
  size_t fits = 0;  // characters known to fit
  size_t probe = 1;
  while (!overflows(probe - 1)) {
    if (characterEnd(probe - 1) >= stop) return stop;  // the rest fits
    fits = probe;
    probe *= 2;
  }
  // The first `fits` characters fit, the first `probe` do not.
  while (probe - fits > 1) {
    const size_t middle = fits + (probe - fits) / 2;
    if (overflows(middle - 1)) probe = middle;
    else fits = middle;
  }
  const size_t cursor = starts[fits];  // the first character that does not fit
  size_t lastBreak = at, lastEmergency = at;
  char32_t previous = 0;
  for (size_t from = at; from <= cursor && from < stop;) {
    size_t after = from;
    const char32_t c = NextCodePoint(text, after);
    if (from > at && MayBreakBetween(previous, c)) lastBreak = from;
    if (from > at && MayBreakInEmergency(previous, c)) lastEmergency = from;
    previous = c;
    from = after;
  }
  if (lastBreak > at) return lastBreak;
  if (lastEmergency > at) return lastEmergency;
  if (cursor > at) return cursor;
  // Not even one character fits: it gets a line of its own.
  return characterEnd(0);
}

}  // namespace

void WrapText(std::string_view text, float wrapWidth, const MeasureRun& measure, std::vector<TextLine>& lines) {
  lines.clear();
  if (text.size() > kLongestWrappedText) {
    // Cut at the start of a character, not inside one.
    size_t cut = kLongestWrappedText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut);
  }
  size_t paragraph = 0;
  while (true) {
    size_t stop = text.find('\n', paragraph);
    if (stop == std::string_view::npos) stop = text.size();
    size_t at = paragraph;
    while (true) {
      const size_t end = wrapWidth > 0 ? LineEnd(text, at, stop, wrapWidth, measure) : stop;
      size_t trimmed = end;
      while (trimmed > at && text[trimmed - 1] == ' ') --trimmed;
      lines.push_back({at, trimmed, trimmed > at ? measure(text.substr(at, trimmed - at)) : 0});
      size_t next = end;
      while (next < stop && text[next] == ' ') ++next;
      if (next >= stop) break;
      at = next;
    }
    if (stop == text.size()) break;
    paragraph = stop + 1;
  }
}

}  // namespace engine
