/*
 * Breaks text into numbered lines of words and turns single words into numbers. splitLines cuts at
 * newlines, drops comments and hands the rest to splitWords, which keeps bracketed groups whole.
 * Unbalanced brackets and malformed numbers raise ParseError with the line number.
 */
#include "audiogen/TextLines.h"

#include <charconv>
#include <cctype>

#include "audiogen/ParseError.h"

namespace audiogen {

namespace {

std::vector<std::string> splitWords(std::string_view text, int line) {
  std::vector<std::string> words;
  std::string current;
  int depth = 0;
  for (char c : text) {
    if (c == '[') ++depth;
    if (c == ']') {
      if (depth == 0) throw ParseError(line, "']' without '['");
      --depth;
    }
    // Whitespace ends a word only outside brackets: "[d4 f4]:2 g4" gives "[d4 f4]:2" and "g4".
    if (depth == 0 && std::isspace(static_cast<unsigned char>(c))) {
      if (!current.empty()) words.push_back(std::move(current));
      // A moved-from string has unspecified contents, so it is cleared before reuse.
      current.clear();
    } else {
      current += c;
    }
  }
  if (depth != 0) throw ParseError(line, "'[' without ']'");
  if (!current.empty()) words.push_back(std::move(current));
  return words;
}

}  // namespace

std::vector<TextLine> splitLines(std::string_view text) {
  std::vector<TextLine> lines;
  int number = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    std::string_view raw = text.substr(pos, end - pos);
    // A comment starts with a '#' that begins a word; inside a word it is a sharp (f#4, F#m).
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1])))) {
        raw = raw.substr(0, i);
        break;
      }
    }
    TextLine line{number, splitWords(raw, number)};
    // Blank and comment lines are dropped but still counted, so later numbers match the file.
    if (!line.words.empty()) lines.push_back(std::move(line));
    pos = end + 1;
  }
  return lines;
}

double parseNumber(std::string_view word, int line, std::string_view what) {
  double value = 0.0;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // std::from_chars takes no leading plus, so "+3.5" is read from the 3.
  if (!word.empty() && *first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // Stopping short of the end rejects trailing text, as in "4x".
  if (ec != std::errc() || ptr != last || first == last) {
    throw ParseError(line, std::string(what) + " must be a number, not '" + std::string(word) + "'");
  }
  return value;
}

}  // namespace audiogen
