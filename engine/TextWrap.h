#pragma once
// Where a text breaks into lines: at its line feeds, and wherever a line would
// pass the wrap width. Every runtime lays text out with this one rule and its own
// measure of a run of text, so a label breaks alike on every platform.
//
// The rule, kept simple:
//  - Latin and Hangul break at spaces; the spaces at a break belong to neither line.
//  - Japanese and Chinese break between characters, but never before closing
//    punctuation, a small kana or the long-vowel mark, never after an opening
//    bracket, never inside a run of katakana or of kanji, and never before a hiragana that
//    follows kanji or kana: that hiragana carries on the word before it
//    ("ございます", "読み込み", "ゲームを"). So lines break at punctuation and where
//    the script changes.
//  - A line with no such break where it must end breaks between characters that
//    are not closing marks, and a single character wider than the line gets a line
//    of its own.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
  size_t begin = 0, end = 0;  // bytes of the text, spaces at a break left out
  float width = 0;            // as measured
};

// The width of a run of text (no line feeds in it), in the caller's units.
using MeasureRun = std::function<float(std::string_view run)>;

// No label shows more than a screen of text: at the game's smallest size a
// screen holds a few thousand characters. A longer text (a damaged script) is
// cut to its first kLongestWrappedText bytes before anything of it is measured,
// and the lines cover only those.
constexpr size_t kLongestWrappedText = 8192;

// Breaks `text` into `lines` (cleared first); `wrapWidth` 0 or less breaks at line
// feeds only. The cost is about the text's length in measured characters.
void WrapText(std::string_view text, float wrapWidth, const MeasureRun& measure, std::vector<TextLine>& lines);

// Whether a line may end between two characters by the rule above.
bool MayBreakBetween(char32_t previous, char32_t next);

}  // namespace engine
