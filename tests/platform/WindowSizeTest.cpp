// The desktop window's first size, and telling a display from SDL's fallback.
#include <gtest/gtest.h>

#include "platform/sdl/DesktopRuntime.h"

namespace {

// Checks two plain functions without opening a window: the first window size for a given display
// height, and whether a video driver's name means that nothing can be seen.
TEST(WindowSizeTest, FirstWindowFitsTheDisplay) {
  EXPECT_EQ(platform::InitialWindowSize(1080).x, 450);
  EXPECT_EQ(platform::InitialWindowSize(1080).y, 800);
  EXPECT_EQ(platform::InitialWindowSize(0).y, 800) << "unknown display";
  // The usual 800 would not fit here: at most 728 is allowed, and at 728 the width would be about
  // 410.
  const SDL_Point small = platform::InitialWindowSize(768);
  EXPECT_LE(small.y, 768 - 40);
  EXPECT_NEAR(static_cast<double>(small.x) / small.y, 450.0 / 800, 0.01) << "keeps the portrait shape";
}

TEST(WindowSizeTest, SdlsFallbackWithoutADisplayIsNoDisplay) {
  EXPECT_TRUE(platform::IsInvisibleVideoDriver("offscreen", false));
  EXPECT_TRUE(platform::IsInvisibleVideoDriver("dummy", false));
  EXPECT_FALSE(platform::IsInvisibleVideoDriver("offscreen", true)) << "asked for by name";
  EXPECT_FALSE(platform::IsInvisibleVideoDriver("x11", false));
  EXPECT_FALSE(platform::IsInvisibleVideoDriver("wayland", false));
  // A missing driver name does not count as invisible.
  EXPECT_FALSE(platform::IsInvisibleVideoDriver(nullptr, false));
}

}  // namespace
