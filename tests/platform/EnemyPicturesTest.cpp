// The enemies' pictures as the build made them: every pose stands whole in its
// picture, feet and shadow just above its foot, so that the battle stands it on the
// ground. A figure cut off by the picture's lower edge would float over the stage.
// The foot is the frame's: a trimmed pose keeps only the rows it draws.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Resources.h"
#include "game/battle/Enemy.h"
#include "platform/headless/Runtime.h"

namespace {

namespace fs = std::filesystem;

// How many pixels of a range of the frame's rows are not fully transparent; the
// file holds the rows from `top` on (a trimmed picture), those beside it are clear.
int Opaque(SDL_Surface* s, int top, int y0, int y1) {
  int count = 0;
  for (int y = std::max(y0 - top, 0); y < std::min(y1 - top, s->h); ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      if (a > 8) ++count;
    }
  }
  return count;
}

TEST(EnemyPicturesTest, EveryPoseStandsWholeAboveThePicturesFoot) {
  const fs::path root = platform::headless::Options::DefaultAssetDir();
  int checked = 0;
  for (int n = 1; n <= 10; ++n) {
    for (std::string_view pose : game::Enemy::kPoseNames) {
      const fs::path file = root / ("Img_Enemy" + std::to_string(n)) / (std::string(pose) + ".png");
      if (!fs::exists(file)) continue;  // drawn as SVG where the build had no converter
      SDL_Surface* loaded = IMG_Load(file.c_str());
      ASSERT_NE(loaded, nullptr) << file;
      SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
      const std::string what = "enemy " + std::to_string(n) + " " + std::string(pose);
      const engine::PictureFrame frame = engine::ReadImageFrame(file);
      ASSERT_EQ(frame.w, s->w) << what;
      const int top = frame.offsetY, foot = frame.frameH;
      EXPECT_EQ(Opaque(s, top, foot - 4, foot), 0) << what << ": the figure runs into the picture's lower edge";
      EXPECT_GT(Opaque(s, top, foot - 40, foot - 4), 2000) << what << ": no feet or shadow near the foot";
      SDL_FreeSurface(s);
      ++checked;
    }
  }
  if (checked == 0) GTEST_SKIP() << "the enemy pictures were drawn as SVG";
}

}  // namespace
