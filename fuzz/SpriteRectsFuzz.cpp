// The renderer's sprite rectangles: a sheet layout from the input, its sprites
// drawn by the real renderer on an offscreen surface, at a size, part (a gauge's
// fill) and mirroring the input picks. The layout is read as the game reads it,
// so every rectangle is checked against its sheet first; what reaches the
// renderer must draw without any arithmetic going wrong (the sanitizers watch).

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>

#include "engine/Image.h"
#include "fuzz/FuzzFiles.h"
#include "platform/headless/Runtime.h"
#include "platform/sdl/OffscreenRenderer.h"

namespace {

// A 64 x 64 sheet of four coloured quarters, written once.
const std::string& Assets() {
  static const std::string folder = [] {
    std::filesystem::create_directories(fuzz::ScratchFolder() / "Img");
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int quarter = 0; quarter < 4; ++quarter) {
      SDL_Rect r{quarter % 2 * 32, quarter / 2 * 32, 32, 32};
      SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, quarter * 60, 255 - quarter * 60, 128, 255));
    }
    IMG_SavePNG(sheet, (fuzz::ScratchFolder() / "Img/sheet.png").c_str());
    SDL_FreeSurface(sheet);
    return fuzz::ScratchFolder().string();
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  // Object size in canvas units (up to twice the canvas), the part shown, mirroring.
  const float side = static_cast<float>(data[0]) * 10;
  const float fill = static_cast<float>(data[1]) / 255;
  const bool mirrored = data[2] & 1, flipped = data[2] & 2, small = data[2] & 4;
  const std::string_view layout(reinterpret_cast<const char*>(data) + 3, size - 3);
  fuzz::WriteScratch("Img/sheet.sheet", layout);

  platform::headless::Runtime run({.assets = Assets()});
  run.engine().scenes().Register("Sheet", [&](engine::GameObject& root) {
    const auto& sprites = root.engine().resources().LoadSheet("Img/sheet");
    for (size_t i = 0; i < sprites.size() && i < 32; ++i) {
      engine::GameObject& object = root.CreateChild("S" + std::to_string(i));
      object.position = {static_cast<float>(i % 8) * 90 - 315, static_cast<float>(i / 8) * 160 - 240, 0};
      object.size = {side, side};
      object.scale = {mirrored ? -1.0f : 1.0f, flipped ? -1.0f : 1.0f, 1};
      object.AddComponent<engine::Image>(sprites[i]).fillAmount = fill;
    }
  });
  run.Load("Sheet");
  run.Frame();
  // Drawn smaller than the files, the pictures are shrunk as they are read too.
  platform::OffscreenRenderer offscreen(small ? 72 : 360, small ? 128 : 640);
  FUZZ_REQUIRE(offscreen.ready());
  offscreen.Draw(run.engine());
  return 0;
}
