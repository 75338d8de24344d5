// Breaking text into lines with the game's font: Latin and Hangul between words,
// Kana and Kanji between characters, closing punctuation kept on its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/Fonts.h"
#include "SharedFonts.h"

namespace {

// Lays out and measures short strings with the shared fonts_ object and compares the resulting
// lines. Lines turns the layout's ranges into strings, while Width supplies limits measured with
// the same font, so expected breaks do not hang on fixed pixel counts. The last test goes below
// the layout to SDL_ttf itself and compares one resized font with fonts freshly opened at each
// size.
class FontsTest : public SharedFonts<::testing::Test> {
 protected:
  // The lines of `text` at 32 pixels wrapped at `width` pixels.
  std::vector<std::string> Lines(const std::string& text, int width) {
    // The size has to match the 32 in Width, or limits computed there would not fit this layout.
    TTF_Font* font = fonts_->Get(32, false);
    std::vector<platform::Fonts::Line> lines;
    fonts_->Layout(font, text, width, lines);
    std::vector<std::string> out;
    for (const auto& line : lines) {
      // A line is a byte range of the UTF-8 text; the space or line feed at a break belongs to
      // neither line.
      out.push_back(text.substr(line.begin, line.end - line.begin));
      // Only a line containing a space is held to the limit. With width 0, or no space to break
      // at, 1 << 20 = 1048576 pixels stands in.
      EXPECT_LE(line.width, width > 0 && out.back().find(' ') != std::string::npos ? width : 1 << 20) << out.back();
    }
    return out;
  }
  int Width(const std::string& text) { return static_cast<int>(fonts_->Measure(text, 32, 0).x); }
};

TEST_F(FontsTest, FaceCoversEveryScriptOfTheGame) {
  const auto face = platform::FindFontFace(false);
  ASSERT_TRUE(face.has_value());
  EXPECT_NE(face->file.find("CJK"), std::string::npos) << face->file;
  EXPECT_GT(Width("가"), 20);
  EXPECT_GT(Width("あ"), 20);
  EXPECT_GT(Width("日"), 20);
}

TEST_F(FontsTest, LatinBreaksBetweenWords) {
  const std::string text = "the princess settles things with her fists";
  // The wider of the two expected lines is the limit, so both fit.
  const int width = std::max(Width("the princess settles"), Width("things with her fists"));
  EXPECT_EQ(Lines(text, width), (std::vector<std::string>{"the princess settles", "things with her fists"}));
}

TEST_F(FontsTest, HangulBreaksBetweenWords) {
  const std::string text = "공주는 주먹으로 해결한다";
  EXPECT_EQ(Lines(text, Width("공주는 주먹으로") + 2), (std::vector<std::string>{"공주는 주먹으로", "해결한다"}));
}

TEST_F(FontsTest, KanaBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  const std::string text = "おひめさまです。";
  // Seven of the eight characters fit, so plain filling would leave "。" alone on the second line.
  const std::vector<std::string> lines = Lines(text, Width("おひめさまです") + 2);
  // "す" fits, but "。" may not start a line: both move down.
  EXPECT_EQ(lines, (std::vector<std::string>{"おひめさまで", "す。"}));
}

TEST_F(FontsTest, LineFeedsAndOverlongWords) {
  // Width 0 turns wrapping off, leaving the line feed as the only break.
  EXPECT_EQ(Lines("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Lines("one\n\ntwo", 1000), (std::vector<std::string>{"one", "", "two"}));
  const std::vector<std::string> broken = Lines("Unbreakableword", Width("Unbreak"));
  ASSERT_GE(broken.size(), 2u);
  std::string joined;
  for (const auto& piece : broken) joined += piece;
  EXPECT_EQ(joined, "Unbreakableword") << "nothing is lost where a word must break";
  // Each line must take at least one character even when it is too wide, or the layout could not
  // advance.
  EXPECT_EQ(Lines("x", 1), (std::vector<std::string>{"x"})) << "a character wider than the line still shows";
}

TEST_F(FontsTest, MeasuredHeightCountsWrappedLines) {
  const engine::Vec2 one = fonts_->Measure("a few words here", 32, 0);
  const engine::Vec2 wrapped = fonts_->Measure("a few words here", 32, one.x / 2);
  // Two lines come to about twice one.y; 1.5 leaves room for line spacing.
  EXPECT_GT(wrapped.y, one.y * 1.5f);
  EXPECT_LE(wrapped.x, one.x / 2 + 1);
}

// One font per weight serves every size: resized back and forth, with and without
// an outline, it measures and renders as a font opened at that size does.
TEST_F(FontsTest, OneFontPerWeightResizedMeasuresAsOneOpenedAtTheSize) {
  const auto face = platform::FindFontFace(true);
  ASSERT_TRUE(face.has_value());
  const std::string text = "Brawnelle 브라우넬 ブラウネル";
  TTF_Font* shared = nullptr;
  // Sizes rise, fall and return, so state left over from an earlier size would show.
  for (const int size : {40, 18, 64, 18, 40}) {
    SCOPED_TRACE(size);
    TTF_Font* opened = TTF_OpenFontIndex(face->file.c_str(), size, face->index);
    ASSERT_NE(opened, nullptr);
    // The second 0 checks that the outline of 3 is taken off again.
    for (const int outline : {0, 3, 0}) {
      TTF_Font* font = fonts_->Get(size, true, outline);
      ASSERT_NE(font, nullptr);
      if (!shared) shared = font;
      // A pointer kept from an earlier Get changes size and outline with the next one.
      EXPECT_EQ(font, shared) << "the same font, resized";
      TTF_SetFontOutline(opened, outline);
      int w = 0, h = 0, ow = 0, oh = 0;
      ASSERT_EQ(TTF_SizeUTF8(font, text.c_str(), &w, &h), 0);
      ASSERT_EQ(TTF_SizeUTF8(opened, text.c_str(), &ow, &oh), 0);
      EXPECT_EQ(w, ow);
      EXPECT_EQ(h, oh);
      EXPECT_EQ(TTF_FontLineSkip(font), TTF_FontLineSkip(opened));
      SDL_Surface* a = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
      SDL_Surface* b = TTF_RenderUTF8_Blended(opened, text.c_str(), SDL_Color{255, 255, 255, 255});
      ASSERT_TRUE(a && b);
      ASSERT_EQ(a->w, b->w);
      ASSERT_EQ(a->h, b->h);
      // Rows are compared one by one, without the padding that pitch may add after w * 4 bytes.
      for (int y = 0; y < a->h; ++y)
        ASSERT_EQ(std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                              static_cast<size_t>(a->w) * 4),
                  0)
            << "row " << y;
      SDL_FreeSurface(a);
      SDL_FreeSurface(b);
    }
    TTF_CloseFont(opened);
  }
}

}  // namespace
