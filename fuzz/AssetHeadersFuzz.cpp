// The readers of asset headers: the length of a sound (WAV, Ogg Vorbis), the size
// of a picture (PNG, SVG) and the frame a trimmed PNG names, and the layout of a
// sprite sheet. The first byte picks
// the reader, the rest is the file. Any file gives an answer, soon.

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Resources.h"
#include "fuzz/FuzzFiles.h"

namespace {

// The smallest PNG header a sheet's picture needs: signature and a 1x1 IHDR.
constexpr unsigned char kTinyPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 0, 0, 1, 0, 0, 0, 1, 8, 6, 0, 0, 0};

void Sheet(std::string_view layout) {
  fuzz::WriteScratch("sheet.png", {reinterpret_cast<const char*>(kTinyPng), sizeof kTinyPng});
  fuzz::WriteScratch("sheet.sheet", layout);
  engine::Resources resources(fuzz::ScratchFolder());
  const auto& sprites = resources.LoadSheet("sheet");
  for (size_t i = 0; i <= sprites.size(); ++i) {
    engine::SpriteRef sprite = resources.SheetSprite("sheet", i);
    FUZZ_REQUIRE(sprite != nullptr);
    // A rectangle outside the 1 x 1 sheet is a missing picture in its place.
    FUZZ_REQUIRE(i < sprites.size() ? sprite->empty() != engine::FitsInFrame(sprite->w, sprite->h, sprite->x, sprite->y, 1, 1)
                                    : sprite->empty());
    FUZZ_REQUIRE(sprite->empty() || sprite->w <= 0 || sprite->h <= 0 ||
                 engine::FitsInFrame(sprite->w, sprite->h, sprite->offsetX, sprite->offsetY, sprite->frameW, sprite->frameH));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 5) {
    case 0:
    case 1: {
      const double seconds = engine::ReadAudioLength(fuzz::WriteScratch(data[0] % 5 ? "clip.ogg" : "clip.wav", file));
      FUZZ_REQUIRE(std::isfinite(seconds) && seconds >= 0);
      break;
    }
    case 2: {
      const std::string picture = fuzz::WriteScratch("picture.png", file);
      const auto [w, h] = engine::ReadImageSize(picture);
      // A frame, named or not, always holds a picture the file has.
      const engine::PictureFrame frame = engine::ReadImageFrame(picture);
      FUZZ_REQUIRE(frame.w == w && frame.h == h);
      FUZZ_REQUIRE(frame.w <= 0 || frame.h <= 0 ||
                   engine::FitsInFrame(frame.w, frame.h, frame.offsetX, frame.offsetY, frame.frameW, frame.frameH));
      break;
    }
    case 3:
      engine::ReadImageSize(fuzz::WriteScratch("picture.svg", file));
      break;
    case 4:
      Sheet(file);
      break;
  }
  return 0;
}
