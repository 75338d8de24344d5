#pragma once
// Line and token splitting shared by the score and effect readers. Both formats are
// line based with whitespace between words; a word starting with '#' starts a comment
// (a '#' inside a word is a sharp).

#include <string>
#include <string_view>
#include <vector>

namespace audiogen {

struct TextLine {
  int number = 0;                    // 1-based line number in the file
  std::vector<std::string> words;    // comment stripped, split on whitespace
};

// Splits a text into its non-empty lines. Square brackets group their contents into
// one word ("[d4 f4 a4]:2"), so chords survive the split.
std::vector<TextLine> splitLines(std::string_view text);

// Parses a whole decimal number; throws ParseError on anything else.
double parseNumber(std::string_view word, int line, std::string_view what);

}  // namespace audiogen
