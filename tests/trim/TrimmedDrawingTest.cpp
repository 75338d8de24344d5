// A trimmed picture looks as its untrimmed frame does: the same small picture,
// untrimmed and trimmed by the tool, is drawn by the window's renderer code (its
// offscreen form) in every way a sprite is drawn, and the shots are compared.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Resources.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/OffscreenShot.h"
#include "tests/support/Files.h"
#include "tests/support/Shot.h"
#include "tools/trim/Trim.h"

namespace {

struct Way {
  const char* what;
  bool flipX;
  float scaleX, scaleY;
  float fill;
};

using test_shots::Rgb;
using test_shots::Shot;

// The largest difference of the colour channels of two shots at a pixel.
int Difference(const Shot& one, const Shot& other, int x, int y) {
  const Rgb a = one.At(x, y), b = other.At(x, y);
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class TrimmedDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_files::MakeFolders(folder_ / "Img");
    // A 160 x 120 frame drawing a box of colours that differ across and down, with
    // a half-transparent rim, right of its middle.
    trim::Picture frame(160, 120);
    for (int y = 22; y < 86; ++y)
      for (int x = 50; x < 138; ++x) {
        uint8_t* px = frame.At(x, y);
        const bool rim = x < 52 || x >= 136 || y < 24 || y >= 84;
        px[0] = static_cast<uint8_t>(x * 3 / 2), px[1] = static_cast<uint8_t>(y * 5 / 2), px[2] = 90;
        px[3] = rim ? 128 : 255;
      }
    ASSERT_TRUE(trim::WritePng(folder_ / "Img/full.png", frame));
    std::string error;
    ASSERT_TRUE(trim::TrimPicture(folder_ / "Img/full.png", folder_ / "Img/part.png", error)) << error;
    const engine::PictureFrame part = engine::ReadImageFrame(folder_ / "Img/part.png");
    ASSERT_EQ(part.w, 96) << "the fixture is trimmed";
    ASSERT_EQ(part.frameW, 160);
    run_ = std::make_unique<platform::headless::Runtime>(platform::headless::Options{.prefsDir = {}, .assets = folder_.path()});
  }

  // Draws the picture the given way at the centre and takes the shot.
  std::string Shoot(const std::string& picture, const Way& way, int width, int height, engine::Vec2* nativeSize = nullptr) {
    run_->device().screenWidth = width;
    run_->device().screenHeight = height;
    run_->engine().scenes().Register("Test", [&](engine::GameObject& root) {
      engine::GameObject& o = root.CreateChild("Picture");
      o.scale = {way.scaleX, way.scaleY, 1};
      engine::Image& image = o.AddComponent<engine::Image>(run_->engine().resources().LoadSprite(picture));
      image.flipX = way.flipX;
      image.fillAmount = way.fill;
      if (nativeSize) *nativeSize = o.RectSize();
    });
    run_->Load("Test");
    run_->Frame();
    const std::string png = folder_ / (picture.substr(4) + "-" + std::to_string(width) + "-" + way.what + ".png");
    EXPECT_TRUE(platform::SaveShot(run_->engine(), png, width, height));
    return png;
  }

  test_files::ScratchFolder folder_{"brawnelle-trimmed-drawing"};
  std::unique_ptr<platform::headless::Runtime> run_;
};

const Way kWays[] = {
    {"as it is", false, 1, 1, 1},
    {"mirrored by the image", true, 1, 1, 1},
    {"mirrored by its scale", false, -1, 1, 1},
    {"upside down by its scale", false, 1, -1, 1},
    {"mirrored both ways", true, 1, -1, 1},
    {"a gauge cutting through the drawn part", false, 1, 1, 0.6f},
    {"a mirrored gauge", true, 1, 1, 0.6f},
    {"a gauge short of the drawn part", false, 1, 1, 0.25f},
    {"a mirrored gauge short of the drawn part", true, 1, 1, 0.1f},
};

// At the canvas's own size, and at a window's (450 x 800, where the pictures are
// shrunk to 0.625 of their size): the trimmed part starts on its frame's 8-pixel
// grid, so it shrinks to the very pixels of its frame.
TEST_F(TrimmedDrawingTest, TheShotsAreTheSame) {
  for (const auto& [width, height] : {std::pair{720, 1280}, {450, 800}}) {
    for (const Way& way : kWays) {
      SCOPED_TRACE(std::string(way.what) + " at " + std::to_string(width));
      engine::Vec2 partSize;
      const Shot full(Shoot("Img/full", way, width, height));
      const Shot part(Shoot("Img/part", way, width, height, &partSize));
      ASSERT_TRUE(full.ok() && part.ok());
      EXPECT_EQ(partSize.x, 160) << "a picture's own size is its frame's";
      EXPECT_EQ(partSize.y, 120);
      int lit = 0, differ = 0;
      lit = full.LitIn(0, 0, full.width(), full.height());
      for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x) differ += Difference(full, part, x, y) > 1;
      EXPECT_EQ(differ, 0) << "of " << lit << " lit";
      if (way.fill > 0.3f) {
        EXPECT_GT(lit, width * 2) << "the fixture shows";
      }
    }
  }
}

}  // namespace
