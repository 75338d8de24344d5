// A PNG shrunk as it is read: the size asked for, every kind of PNG file, each
// region keeping its colour and place, and transparent pixels lending no colour
// to the edges beside them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/ShrinkingPngReader.h"

namespace {

namespace fs = std::filesystem;

// Writes small PNG files, reads them back through platform::ReadShrunkPng at a chosen scale and
// looks at single pixels of the result. The fixture makes a temporary folder before each test and
// removes it afterwards; Halves saves a two-coloured picture there and At decodes one pixel of the
// shrunk surface. The tests free the surfaces they get back.
struct Pixel {
  int r, g, b, a;
};

// Works for 32-bit surfaces only. The pitch counts bytes, so dividing it by 4 gives the row step
// in pixels, padding included.
Pixel At(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  const Uint32 v = static_cast<const Uint32*>(s->pixels)[static_cast<size_t>(y) * (s->pitch / 4) + static_cast<size_t>(x)];
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

class ShrinkingPngReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder, which
    // TearDown deletes whole.
    folder_ = fs::temp_directory_path() / ("brawnelle-png-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A picture: its left half one colour, its right half another.
  std::string Halves(const char* name, Uint32 format, SDL_Color left, SDL_Color right, int w = 80, int h = 40) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    // Needs an even width to reach the last column: 80 gives a right half at x 40, 40 wide.
    SDL_Rect half{w / 2, 0, w / 2, h};
    SDL_FillRect(s, &half, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    const std::string file = (folder_ / name).string();
    // EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns a string.
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    return file;
  }

  fs::path folder_;
};

TEST_F(ShrinkingPngReaderTest, RegionsKeepTheirColourAndPlaceInEveryKindOfFile) {
  // Both pictures are painted with alpha 255, yet only the RGB24 one must be reported opaque: the
  // flag follows the kind of file, not the pixel values.
  const struct {
    const char* name;
    Uint32 format;
    bool opaque;
  } kinds[] = {
      {"rgba.png", SDL_PIXELFORMAT_ABGR8888, false},
      {"rgb.png", SDL_PIXELFORMAT_RGB24, true},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const std::string file = Halves(kind.name, kind.format, {200, 40, 10, 255}, {10, 90, 250, 255});
    // The 80x40 picture becomes 40x20, 50x25 and 24x12. The last two scales make a result pixel
    // span a fractional number of source pixels (1.6 and about 3.33).
    for (float scale : {0.5f, 0.625f, 0.3f}) {
      const platform::ShrunkPng png = platform::ReadShrunkPng(file, scale);
      ASSERT_NE(png.surface, nullptr) << scale;
      EXPECT_EQ(png.fileWidth, 80);
      EXPECT_EQ(png.fileHeight, 40);
      EXPECT_EQ(png.opaque, kind.opaque);
      EXPECT_EQ(png.surface->w, static_cast<int>(std::lround(80 * scale)));
      EXPECT_EQ(png.surface->h, static_cast<int>(std::lround(40 * scale)));
      const int w = png.surface->w, h = png.surface->h;
      for (int y : {0, h / 2, h - 1}) {
        const Pixel left = At(png.surface, 0, y), right = At(png.surface, w - 1, y);
        EXPECT_EQ(left.r, 200);
        EXPECT_EQ(left.b, 10);
        EXPECT_EQ(right.r, 10);
        EXPECT_EQ(right.b, 250);
        EXPECT_EQ(left.a, 255);
        // At width 40 this looks at columns 18 and 21, so the two columns touching the colour
        // change, 19 and 20, may be blended.
        EXPECT_EQ(At(png.surface, w / 2 - 2, y).r, 200) << "the edge stays in the middle";
        EXPECT_EQ(At(png.surface, w / 2 + 1, y).r, 10) << "the edge stays in the middle";
      }
      SDL_FreeSurface(png.surface);
    }
  }
}

TEST_F(ShrinkingPngReaderTest, TransparentPixelsLendNoColourToAnEdge) {
  // Opaque red beside fully transparent black: an edge pixel is red, half seen.
  const std::string file = Halves("edge.png", SDL_PIXELFORMAT_ABGR8888, {255, 0, 0, 255}, {0, 0, 0, 0}, 6, 2);
  const platform::ShrunkPng png = platform::ReadShrunkPng(file, 0.5f);
  ASSERT_NE(png.surface, nullptr);
  ASSERT_EQ(png.surface->w, 3);
  // Column 1 of the 3x1 result covers source columns 2 (red) and 3 (transparent). Its alpha is the
  // mean of 255 and 0, rounded to 128, while red stays 255 only if colours are weighted by alpha;
  // a plain mean would darken it to about half.
  const Pixel edge = At(png.surface, 1, 0);
  EXPECT_EQ(edge.r, 255);
  EXPECT_EQ(edge.g, 0);
  EXPECT_EQ(edge.a, 128);
  EXPECT_EQ(At(png.surface, 2, 0).a, 0);
  SDL_FreeSurface(png.surface);
}

TEST_F(ShrinkingPngReaderTest, WhatIsNotAPngIsLeftToTheOrdinaryReader) {
  // Starts with the PNG signature, so the failure has to be noticed after that check. The
  // temporary stream closes at the end of the statement, which puts the bytes on disk before the
  // read.
  std::ofstream(folder_ / "broken.png") << "\x89PNG\r\n\x1a\n then nothing a PNG has";
  std::ofstream(folder_ / "picture.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
  for (const char* name : {"broken.png", "picture.svg", "missing.png"})
    EXPECT_EQ(platform::ReadShrunkPng((folder_ / name).string(), 0.5f).surface, nullptr) << name;
}

// A PNG whose header claims w x h (CRCs right, a few bytes of pixels).
std::string ClaimedPng(uint32_t w, uint32_t h) {
  const auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff), static_cast<char>(v >> 8 & 0xff),
                       static_cast<char>(v & 0xff)};
  };
  const auto chunk = [&](const std::string& type, const std::string& data) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : type + data) {
      crc ^= byte;
      for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(~crc);
  };
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5)) +
         chunk("IDAT", std::string("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9)) + chunk("IEND", "");
}

// A header that claims more than any picture of the game has is a missing
// picture, found out before anything is made for it. The largest size allowed
// is still read.
TEST_F(ShrinkingPngReaderTest, AHeaderClaimingAHugePictureIsAMissingPicture) {
  const std::string huge = (folder_ / "huge.png").string(), wide = (folder_ / "wide.png").string();
  std::ofstream(huge, std::ios::binary) << ClaimedPng(40000, 40000);
  std::ofstream(wide, std::ios::binary) << ClaimedPng(platform::kLargestPictureSide + 1, 1);
  for (const std::string& file : {huge, wide}) {
    EXPECT_EQ(platform::ReadShrunkPng(file, 0.5f).surface, nullptr) << file;
    for (float scale : {0.5f, 1.0f}) {
      const platform::LoadedPicture loaded = platform::LoadPicture(file, scale);
      EXPECT_EQ(loaded.surface, nullptr) << file << " at " << scale;
    }
  }
  const std::string largest = Halves("largest.png", SDL_PIXELFORMAT_RGBA32, {255, 0, 0, 255}, {0, 0, 255, 255},
                                     platform::kLargestPictureSide, 2);
  const platform::LoadedPicture loaded = platform::LoadPicture(largest, 0.5f);
  ASSERT_NE(loaded.surface, nullptr);
  EXPECT_EQ(loaded.fileWidth, platform::kLargestPictureSide);
  SDL_FreeSurface(loaded.surface);
}

// A FIFO in a picture's place would hold the reader until someone writes to it.
TEST_F(ShrinkingPngReaderTest, AFifoInAPicturesPlaceIsAMissingPicture) {
  const std::string fifo = (folder_ / "fifo.png").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(platform::ReadShrunkPng(fifo, 0.5f).surface, nullptr);
  EXPECT_EQ(platform::LoadPicture(fifo, 0.5f).surface, nullptr);
  EXPECT_EQ(platform::LoadPicture(fifo, 1).surface, nullptr);
}

}  // namespace
