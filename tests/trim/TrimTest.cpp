// The trimming tool on small pictures with known drawn boxes: what it keeps, the
// frame it notes (read back by the engine as the game reads it), the sheets it
// packs again, and that trimmed art goes through it unchanged.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Resources.h"
#include "tests/support/Files.h"
#include "tools/trim/Trim.h"

namespace {

using trim::Box;
using trim::Picture;

// A colour that tells every pixel of the fixture apart.
void Paint(Picture& p, int x, int y, int frameX, int frameY) {
  // The colour comes from the place in the frame and not in `p`, so it shows where a pixel belongs
  // even after it has moved. Red and green are 0 at the frame's origin, but blue 200 and alpha 255
  // still set that pixel apart from a clear one.
  uint8_t* px = p.At(x, y);
  px[0] = static_cast<uint8_t>(frameX * 6), px[1] = static_cast<uint8_t>(frameY * 8), px[2] = 200, px[3] = 255;
}

// A frame with an opaque box drawn in it, or several.
Picture Frame(int w, int h, const std::vector<Box>& drawn) {
  // The tests need a new Picture to start as all zero bytes, since ExpectSameFrame takes whatever
  // lies outside the kept box to be four zeros.
  Picture p(w, h);
  for (const Box& b : drawn)
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) Paint(p, x, y, x, y);
  return p;
}

// Reads in binary, so comparing two results compares the files byte for byte. A file that does not
// open gives an empty string, which is why the tests assert that the tool succeeded before they
// compare.
std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The framework builds a new fixture for each test, so each one starts with an empty folder and
// can reuse names such as raw.png and out.png.
class TrimTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.path() + "/" + name; }
  // Whether `trimmed`, put back in its frame, is the frame `original` pixel for pixel.
  static void ExpectSameFrame(const Picture& original, const Picture& trimmed, const Box& stored = {}) {
    // A box of zero width, the default, means that the whole of `trimmed` is the kept part; a
    // sheet's test passes the sprite's box in the sheet instead.
    const Box at = stored.w ? stored : Box{0, 0, trimmed.w, trimmed.h};
    for (int y = 0; y < original.h; ++y)
      for (int x = 0; x < original.w; ++x) {
        // From frame to stored pixel: with an offset of 16,8 the frame's pixel 20,13 is stored at
        // 4,5. A pixel that falls outside the stored box was cut away, so the original must be
        // clear there, and this fails if something drawn was lost.
        const int sx = x - trimmed.offsetX, sy = y - trimmed.offsetY;
        const bool kept = sx >= 0 && sy >= 0 && sx < at.w && sy < at.h;
        const uint8_t clear[4] = {0, 0, 0, 0};
        const uint8_t* got = kept ? trimmed.At(at.x + sx, at.y + sy) : clear;
        // The explicit length of 4 keeps zero bytes in the comparison. The assertion leaves this
        // helper at the first wrong pixel, but the calling test goes on.
        ASSERT_EQ(std::string(reinterpret_cast<const char*>(got), 4),
                  std::string(reinterpret_cast<const char*>(original.At(x, y)), 4))
            << "frame pixel " << x << "," << y;
      }
  }
  test_files::ScratchFolder folder_{"brawnelle-trim"};
};

TEST_F(TrimTest, APictureKeepsItsDrawnBoxAndMarginAndNotesItsFrame) {
  // Drawn: 20..29 across, 13..22 down; with the margin 18..31 and 11..24; on the
  // grid 16..31 and 8..31.
  const Picture original = Frame(80, 60, {{20, 13, 10, 10}});
  ASSERT_TRUE(trim::WritePng(File("raw.png"), original));
  std::string error;
  ASSERT_TRUE(trim::TrimPicture(File("raw.png"), File("out.png"), error)) << error;

  const std::optional<Picture> trimmed = trim::ReadPng(File("out.png"));
  ASSERT_TRUE(trimmed);
  // The kept box is 16..31 by 8..31 with both ends counted, hence 16 x 24, and the frame is still
  // the whole 80 x 60.
  EXPECT_EQ((std::array{trimmed->offsetX, trimmed->offsetY, trimmed->w, trimmed->h, trimmed->frameW, trimmed->frameH}),
            (std::array{16, 8, 16, 24, 80, 60}));
  ExpectSameFrame(original, *trimmed);

  const engine::PictureFrame read = engine::ReadImageFrame(File("out.png"));
  EXPECT_EQ((std::array{read.offsetX, read.offsetY, read.w, read.h, read.frameW, read.frameH}),
            (std::array{16, 8, 16, 24, 80, 60}))
      << "the engine reads the frame the tool writes";

  ASSERT_TRUE(trim::TrimPicture(File("out.png"), File("again.png"), error)) << error;
  EXPECT_EQ(Bytes(File("again.png")), Bytes(File("out.png"))) << "trimmed art goes through unchanged";
  // Input and output are one path here, so the tool must have finished reading before it writes.
  ASSERT_TRUE(trim::TrimPicture(File("out.png"), File("out.png"), error)) << error;
  EXPECT_EQ(Bytes(File("again.png")), Bytes(File("out.png"))) << "over itself too";
}

TEST_F(TrimTest, TheKeptBoxStaysInTheFrameAndWhatSavesLittleIsLeftAlone) {
  // The far corner draws 70..79 by 50..59. The margin of two starts it at 68,48, the grid moves
  // that to 64,48, and the end stops at 80,60: 16 x 12. The two boxes span 5..33 by 4..23, with
  // the margin 3..35 by 2..25, on the grid 40 x 32. The box 188 wide grows to 190 and then 192 of
  // 200, which saves only 4 in 100.
  struct Case {
    const char* what;
    int w, h;
    std::vector<Box> drawn;
    Box kept;  // {} when the picture is left as it was
  } cases[] = {
      {"a box at the corner", 80, 60, {{0, 0, 10, 10}}, {0, 0, 16, 16}},
      {"a box at the far corner ends at the frame's edge", 80, 60, {{70, 50, 10, 10}}, {64, 48, 16, 12}},
      {"two boxes keep the box around both", 80, 60, {{5, 4, 3, 3}, {30, 20, 4, 4}}, {0, 0, 40, 32}},
      {"nothing drawn keeps one pixel", 80, 60, {}, {0, 0, 1, 1}},
      {"an opaque picture", 80, 60, {{0, 0, 80, 60}}, {}},
      {"a margin of one pixel", 80, 60, {{1, 1, 78, 58}}, {}},
      {"a saving under a twentieth", 200, 60, {{0, 0, 188, 60}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture original = Frame(c.w, c.h, c.drawn);
    ASSERT_TRUE(trim::WritePng(File("raw.png"), original));
    std::string error;
    ASSERT_TRUE(trim::TrimPicture(File("raw.png"), File("out.png"), error)) << error;
    // A kept box of zero width marks the cases where the output must be the input file byte for
    // byte, so there is no offset to check.
    if (!c.kept.w) {
      EXPECT_EQ(Bytes(File("out.png")), Bytes(File("raw.png"))) << "left as it was";
      continue;
    }
    const std::optional<Picture> trimmed = trim::ReadPng(File("out.png"));
    ASSERT_TRUE(trimmed);
    EXPECT_EQ((std::array{trimmed->offsetX, trimmed->offsetY, trimmed->w, trimmed->h}),
              (std::array{c.kept.x, c.kept.y, c.kept.w, c.kept.h}));
    ExpectSameFrame(original, *trimmed);
  }
}

TEST_F(TrimTest, ASheetIsPackedAgainWithItsLinesInOrderAndTheirFrames) {
  // Frame a (80 x 60) draws a 10 x 10 box and keeps 16 x 24 of itself; frame b
  // (24 x 24) is opaque.
  const Picture a = Frame(80, 60, {{20, 13, 10, 10}}), b = Frame(24, 24, {{0, 0, 24, 24}});
  Picture atlas(112, 64);
  const Box at[] = {{2, 2, 80, 60}, {86, 2, 24, 24}};
  // Copies all four bytes of every pixel, clear ones too, so each frame lies whole in the atlas at
  // the box that its layout line names.
  for (int i = 0; i < 2; ++i) {
    const Picture& frame = i == 0 ? a : b;
    for (int y = 0; y < frame.h; ++y)
      for (int x = 0; x < frame.w; ++x) std::copy_n(frame.At(x, y), 4, atlas.At(at[i].x + x, at[i].y + y));
  }
  ASSERT_TRUE(trim::WritePng(File("raw.png"), atlas));
  test_files::Write(File("raw.sheet"), "# fixture: x y w h name\n2 2 80 60 a\n86 2 24 24 b\n");
  std::string error;
  ASSERT_TRUE(trim::TrimSheet(File("raw.png"), File("raw.sheet"), File("out.png"), File("out.sheet"), error)) << error;

  // Equally tall, in their order: b beside a, on the grid past a's margin.
  EXPECT_EQ(Bytes(File("out.sheet")), "# fixture: x y w h name\n0 0 16 24 a 16 8 80 60\n24 0 24 24 b 0 0 24 24\n");
  const std::optional<Picture> packed = trim::ReadPng(File("out.png"));
  ASSERT_TRUE(packed);
  // Sprite b starts at 24 and is 24 wide, which makes 48; both kept parts are 24 tall.
  EXPECT_EQ(packed->w, 48);
  EXPECT_EQ(packed->h, 24);
  EXPECT_FALSE(packed->trimmed()) << "a sheet's frames are in its layout, not in its picture";
  // The packed picture has no offsets of its own, so each copy gets the ones from its layout line,
  // and the box passed along picks the sprite out of the sheet.
  Picture placedA = *packed, placedB = *packed;
  placedA.offsetX = 16, placedA.offsetY = 8;
  ExpectSameFrame(a, placedA, {0, 0, 16, 24});
  placedB.offsetX = 0, placedB.offsetY = 0;
  ExpectSameFrame(b, placedB, {24, 0, 24, 24});

  // The engine reads the lines as the game's sprites.
  engine::Resources resources(folder_.path());
  const std::vector<engine::SpriteRef>& sprites = resources.LoadSheet("out");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->path, "out/a");
  EXPECT_EQ((std::array{sprites[0]->x, sprites[0]->y, sprites[0]->w, sprites[0]->h, sprites[0]->offsetX,
                        sprites[0]->offsetY, sprites[0]->frameW, sprites[0]->frameH}),
            (std::array{0, 0, 16, 24, 16, 8, 80, 60}));

  // The second pass reads lines that already carry an offset and a frame size, and must keep those
  // instead of measuring the small boxes as new frames.
  ASSERT_TRUE(trim::TrimSheet(File("out.png"), File("out.sheet"), File("again.png"), File("again.sheet"), error)) << error;
  EXPECT_EQ(Bytes(File("again.png")), Bytes(File("out.png"))) << "trimmed sheets go through unchanged";
  EXPECT_EQ(Bytes(File("again.sheet")), Bytes(File("out.sheet")));
}

TEST_F(TrimTest, FaultyInputIsReportedAndWritesNothing) {
  ASSERT_TRUE(trim::WritePng(File("raw.png"), Frame(8, 8, {{2, 2, 2, 2}})));
  test_files::Write(File("not.png"), "not a picture");
  // The picture is 8 x 8. The box at 4,4 would end at 12, and an offset of 6 with a width of 4
  // ends at 10 in a frame of 8. The bad second line must fail the sheet although the first is
  // good.
  struct Case {
    const char* what;
    std::string layout;  // empty: trim not.png as a picture
  } cases[] = {
      {"not a PNG", ""},
      {"a line that is not one", "0 0 4 4 a\nleft top\n"},
      {"a box outside the picture", "4 4 8 8 a\n"},
      {"a frame that does not hold its box", "0 0 4 4 a 6 0 8 8\n"},
      {"a frame of two columns", "0 0 4 4 a 1 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    if (c.layout.empty()) {
      EXPECT_FALSE(trim::TrimPicture(File("not.png"), File("out.png"), error));
    } else {
      test_files::Write(File("raw.sheet"), c.layout);
      EXPECT_FALSE(trim::TrimSheet(File("raw.png"), File("raw.sheet"), File("out.png"), File("out.sheet"), error));
    }
    EXPECT_FALSE(error.empty());
    // The cases share one folder, so a picture left behind by one would fail the later ones as
    // well.
    EXPECT_FALSE(test_files::Exists(File("out.png")));
  }
}

}  // namespace
