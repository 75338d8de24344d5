// The picture decoding path: a PNG read straight into a smaller picture, and the
// decoder's reading of a picture file at a scale. The first byte picks the
// scale, the rest is the file. (SVG files go to SDL_image's own reader after the
// header's size, which fuzz_asset_headers reads; that reader keeps a few bytes
// of some damaged files, which is no fault of the game's.) A picture comes out at the
// size its header names times the scale, no larger than any picture of the game,
// or not at all; nothing crashes and nothing is made for a size the file does
// not have.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzFiles.h"
#include "platform/sdl/PictureDecoder.h"
#include "platform/sdl/ShrinkingPngReader.h"

// SDL keeps one error message for each thread, made at its first error and held
// for the process's life: made here, it is not taken for a leak of an input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SDL_SetError("none yet");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const float scale = static_cast<float>(data[0] % 16 + 1) / 17.0f;  // inside (0, 1)
  const bool whole = data[0] & 0x40;
  const std::string file = fuzz::WriteScratch("picture.png", {reinterpret_cast<const char*>(data) + 1, size - 1}).string();

  const platform::ShrunkPng png = platform::ReadShrunkPng(file, scale);
  if (png.surface) {
    FUZZ_REQUIRE(png.fileWidth > 0 && png.fileWidth <= platform::kLargestPictureSide);
    FUZZ_REQUIRE(png.fileHeight > 0 && png.fileHeight <= platform::kLargestPictureSide);
    FUZZ_REQUIRE(png.surface->w == std::max(1, static_cast<int>(std::lround(png.fileWidth * double{scale}))));
    FUZZ_REQUIRE(png.surface->h == std::max(1, static_cast<int>(std::lround(png.fileHeight * double{scale}))));
    SDL_FreeSurface(png.surface);
  }
  const platform::LoadedPicture loaded = platform::LoadPicture(file, whole ? 1 : scale);
  if (loaded.surface) {
    FUZZ_REQUIRE(loaded.fileWidth > 0 && loaded.fileWidth <= platform::kLargestPictureSide);
    FUZZ_REQUIRE(loaded.fileHeight > 0 && loaded.fileHeight <= platform::kLargestPictureSide);
    FUZZ_REQUIRE(loaded.surface->w <= loaded.fileWidth && loaded.surface->h <= loaded.fileHeight);
    SDL_FreeSurface(loaded.surface);
  }
  return 0;
}
