// Placing the 720 x 1280 canvas in windows of any shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/DesktopRuntime.h"
#include "platform/sdl/Letterbox.h"

namespace {

using platform::Letterbox;

struct FitCase {
  int width, height;
  float scale, left, top;
};

class LetterboxFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFitTest, CanvasFitsWholeAndCentred) {
  const FitCase& c = GetParam();
  const Letterbox box = Letterbox::Fit(c.width, c.height);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_FLOAT_EQ(box.left, c.left);
  EXPECT_FLOAT_EQ(box.top, c.top);
  EXPECT_LE(box.left + box.width(), static_cast<float>(std::max(c.width, 1)) + 0.01f);
  EXPECT_LE(box.top + box.height(), static_cast<float>(std::max(c.height, 1)) + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFitTest,
                         ::testing::Values(FitCase{720, 1280, 1, 0, 0},        // the canvas itself
                                           FitCase{450, 800, 0.625f, 0, 0},    // the first window
                                           FitCase{1000, 1280, 1, 140, 0},     // bars left and right
                                           FitCase{720, 1600, 1, 0, 160},      // bars above and below
                                           FitCase{1920, 1080, 0.84375f, 656, 0},  // a landscape screen
                                           FitCase{0, 0, 1.0f / 1280, 0, 0}));  // no size: no division by zero

TEST(LetterboxTest, PixelsAndCanvasUnitsAreInverse) {
  const Letterbox box = Letterbox::Fit(1000, 900);
  for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{-360, 640}, engine::Vec2{359, -639}, engine::Vec2{120.5f, -33}}) {
    const engine::Vec2 back = box.ToCanvas(box.PixelX(p.x), box.PixelY(p.y));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
  }
  // Canvas y grows upwards, pixel y downwards; the centre is the window's centre.
  EXPECT_LT(box.PixelY(100), box.PixelY(0));
  EXPECT_NEAR(box.PixelX(0), 500, 1.0) << "bars are whole pixels";
  EXPECT_TRUE(box.InsideCanvas(500, 450));
  EXPECT_FALSE(box.InsideCanvas(100, 450)) << "a point in the side bar";
}

TEST(LetterboxTest, FirstWindowFitsTheDisplay) {
  EXPECT_EQ(platform::InitialWindowSize(1080).x, 450);
  EXPECT_EQ(platform::InitialWindowSize(1080).y, 800);
  EXPECT_EQ(platform::InitialWindowSize(0).y, 800) << "unknown display";
  const SDL_Point small = platform::InitialWindowSize(768);
  EXPECT_LE(small.y, 768 - 40);
  EXPECT_NEAR(static_cast<double>(small.x) / small.y, 450.0 / 800, 0.01) << "keeps the portrait shape";
}

}  // namespace
