// A steady frame draws from the caches: no C++ allocation at all once every
// picture and text has been seen; a changed text is rendered again.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/Image.h"
#include "engine/Text.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {
long gAllocations = 0;
bool gCounting = false;
}  // namespace

// Every allocation of this test program passes here; only counted while asked.
// The replacements pair malloc with free themselves, which g++ cannot see once
// they are inlined into the standard containers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The nothrow forms too (a stable sort's buffer comes from them): each new must
// meet the delete that pairs with it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (gCounting) ++gAllocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

namespace fs = std::filesystem;

// The caller builds the std::function before the body runs, so wrapping the lambda is not counted.
long AllocationsDuring(const std::function<void()>& work) {
  gAllocations = 0;
  gCounting = true;
  work();
  gCounting = false;
  return gAllocations;
}

// Folds in all bytes of the surface, row padding included, with unsigned arithmetic that wraps.
// The value serves only to tell two drawings apart.
size_t PixelHash(const SDL_Surface& surface) {
  const auto* bytes = static_cast<const unsigned char*>(surface.pixels);
  size_t hash = 1469598103934665603ull;
  for (int i = 0; i < surface.pitch * surface.h; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

TEST(SteadyFrameTest, CachedFrameAllocatesNothingAndAChangedTextIsRenderedAgain) {
  const fs::path assets = fs::temp_directory_path() / ("brawnelle-steady-" + std::to_string(::getpid()));
  fs::create_directories(assets / "Img");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
  ASSERT_EQ(IMG_SavePNG(s, (assets / "Img/tile.png").c_str()), 0);
  SDL_FreeSurface(s);

  // Filled in by the scene's builder through its reference capture, and usable only while the
  // runtime that owns the scene lives.
  engine::Text* label = nullptr;
  {
    platform::headless::Runtime run({.language = "English", .seed = 1, .prefsDir = {}, .assets = assets});
    run.engine().scenes().Register("S", [&](engine::GameObject& root) {
      for (int i = 0; i < 20; ++i) {
        engine::GameObject& o = root.CreateChild("Tile");
        o.position = {static_cast<float>(i * 30 - 300), 0, 0};
        o.AddComponent<engine::Image>(run.engine().resources().LoadSprite("Img/tile"));
      }
      // No sprite, only a half-transparent colour, so drawing without a picture is measured too.
      root.CreateChild("Panel").AddComponent<engine::Image>(nullptr, engine::Color{0, 0, 1, 0.5f});
      engine::GameObject& text = root.CreateChild("Txt_Talk");
      text.size = {600, 200};
      label = &text.AddComponent<engine::Text>("한국어 日本語 English, wrapped over more than one line of the label", 36);
      label->outline = {0, 0, 0, 1};
    });
    run.Load("S");
    run.Frame();
    platform::OffscreenRenderer offscreen(720, 1280);
    ASSERT_TRUE(offscreen.ready());
    // Also proves that the counter works; without it the zero below would show nothing.
    EXPECT_GT(AllocationsDuring([&] { offscreen.Draw(run.engine()); }), 0) << "the first frame fills the caches";
    EXPECT_EQ(AllocationsDuring([&] { offscreen.Draw(run.engine()); }), 0);
    // Taken before the text changes, because the next Draw renders anew.
    const size_t before = PixelHash(*offscreen.surface());
    label->text = "another line";
    offscreen.Draw(run.engine());
    EXPECT_NE(PixelHash(*offscreen.surface()), before) << "the new text is rendered";
    EXPECT_EQ(AllocationsDuring([&] { offscreen.Draw(run.engine()); }), 0);
  }
  // The inner block has ended, so the renderer and runtime are gone before their files are.
  fs::remove_all(assets);
}

}  // namespace
