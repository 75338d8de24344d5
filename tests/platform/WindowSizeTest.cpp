// The desktop window's first size.
#include <gtest/gtest.h>

#include "platform/sdl/DesktopRuntime.h"

namespace {

TEST(WindowSizeTest, FirstWindowFitsTheDisplay) {
  EXPECT_EQ(platform::InitialWindowSize(1080).x, 450);
  EXPECT_EQ(platform::InitialWindowSize(1080).y, 800);
  EXPECT_EQ(platform::InitialWindowSize(0).y, 800) << "unknown display";
  const SDL_Point small = platform::InitialWindowSize(768);
  EXPECT_LE(small.y, 768 - 40);
  EXPECT_NEAR(static_cast<double>(small.x) / small.y, 450.0 / 800, 0.01) << "keeps the portrait shape";
}

}  // namespace
