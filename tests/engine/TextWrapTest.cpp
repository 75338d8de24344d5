// The line-breaking rule every runtime lays text out with, measured here in
// characters (each one unit wide) so the breaks do not depend on a font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextWrap.h"

namespace {

// Wraps a text and returns its lines as strings, so that a test case can state them literally. The
// table runs whole texts through this function, while the last test asks the pair rule directly
// about two neighbouring characters.
std::vector<std::string> Lines(std::string_view text, float width) {
  auto characters = [](std::string_view run) {
    float n = 0;
    // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A Hangul
    // syllable has three bytes and counts as one unit.
    for (unsigned char c : run) n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
    return n;
  };
  std::vector<engine::TextLine> lines;
  engine::WrapText(text, width, characters, lines);
  std::vector<std::string> out;
  // Begin and end are byte offsets into the text, not character counts.
  for (const engine::TextLine& line : lines) out.emplace_back(text.substr(line.begin, line.end - line.begin));
  return out;
}

struct WrapCase {
  const char* what;
  const char* text;
  // Zero sets no limit, so only line feeds break the text.
  float width;
  std::vector<std::string> lines;
};

class TextWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksWhereTheRuleAllows) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.what;
}

// The closing-mark case shows the fallback: three characters would fit, but the bracket may not
// start a line, nor may the full stop, so the break moves back to after the first kana, inside the
// word.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrapTest,
    ::testing::Values(
        WrapCase{"Latin at spaces", "the princess fights", 13, {"the princess", "fights"}},
        WrapCase{"Hangul at spaces", "공주는 주먹으로 해결한다", 9, {"공주는 주먹으로", "해결한다"}},
        WrapCase{"line feeds", "one\n\ntwo", 0, {"one", "", "two"}},
        WrapCase{"Japanese after the comma, not inside the word",
                 "お問い合わせ、ありがとうございます。", 12, {"お問い合わせ、", "ありがとうございます。"}},
        WrapCase{"Japanese at a change of script", "皆様のご意見を反映して", 8, {"皆様のご意見を", "反映して"}},
        WrapCase{"katakana words stay whole", "レビューを書く", 6, {"レビューを", "書く"}},
        WrapCase{"closing marks never start a line", "です。」", 3, {"で", "す。」"}},
        WrapCase{"Latin word then Japanese", "Brawnelleを楽しむ", 11, {"Brawnelleを", "楽しむ"}},
        WrapCase{"an overlong word breaks where it must", "Unbreakable", 5, {"Unbre", "akabl", "e"}}));

TEST(TextWrapRule, PairsOfCharacters) {
  using engine::MayBreakBetween;
  EXPECT_FALSE(MayBreakBetween(U'い', U'ま')) << "inside ございます";
  EXPECT_FALSE(MayBreakBetween(U'見', U'を')) << "a particle keeps to its word";
  EXPECT_TRUE(MayBreakBetween(U'、', U'あ')) << "after punctuation";
  // The order of the pair matters: kana then kanji may part, while kanji then kana, as above,
  // holds together.
  EXPECT_TRUE(MayBreakBetween(U'の', U'意')) << "kana to kanji";
  EXPECT_FALSE(MayBreakBetween(U'反', U'映')) << "inside a compound";
  EXPECT_FALSE(MayBreakBetween(U'チ', U'ョ')) << "small kana";
  EXPECT_FALSE(MayBreakBetween(U'ビ', U'ー')) << "long-vowel mark";
  EXPECT_FALSE(MayBreakBetween(U'「', U'あ')) << "after an opening bracket";
  EXPECT_TRUE(MayBreakBetween(U'a', U' '));
  EXPECT_FALSE(MayBreakBetween(U'a', U'b'));
}

// A text far longer than a label shows (a damaged script) is cut before it is
// measured, at the start of a character, and costs measures of about its length:
// counting the characters measured stands in for the time, which a test cannot
// judge fairly.
TEST(TextWrapCost, ALongTextIsCutAndMeasuredAboutOnce) {
  std::string text;
  while (text.size() < 1 << 20) text += "공주는 주먹으로 해결한다 ";
  size_t measured = 0;
  auto counting = [&](std::string_view run) {
    measured += run.size();
    float n = 0;
    for (unsigned char c : run) n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
    return n;
  };
  std::vector<engine::TextLine> lines;
  engine::WrapText(text, 30, counting, lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_LE(lines.back().end, engine::kLongestWrappedText);
  EXPECT_GT(lines.back().end, engine::kLongestWrappedText - 40) << "the lines cover the text up to the cut";
  EXPECT_LT(measured, 40 * engine::kLongestWrappedText) << "a few measures of each line's own length";
  for (const engine::TextLine& line : lines)
    EXPECT_NE(static_cast<unsigned char>(text[line.begin]) & 0xC0, 0x80u) << "no line starts inside a character";

  // One paragraph with no break anywhere: each line still measures only itself.
  measured = 0;
  engine::WrapText(std::string(engine::kLongestWrappedText, 'x'), 40, counting, lines);
  EXPECT_EQ(lines.size(), engine::kLongestWrappedText / 40 + 1);
  EXPECT_LT(measured, 20 * engine::kLongestWrappedText);
}

}  // namespace
