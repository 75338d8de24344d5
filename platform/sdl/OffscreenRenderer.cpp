/*
 * Draws frames into a memory surface through SDL's software renderer and writes surfaces out as
 * PNG. The constructor stacks surface, SDL renderer and scene renderer; if a step fails the rest
 * stay null, so ready() is false and Draw and Save do nothing.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL_image.h>

#include <cstdio>
#include <system_error>


namespace platform {

namespace fs = std::filesystem;

bool SavePng(SDL_Surface* surface, const fs::path& png) {
  if (!surface || png.empty()) return false;
  std::error_code ec;
  if (png.has_parent_path()) fs::create_directories(png.parent_path(), ec);
  fs::path temporary = png;
  // "a/shot.png" is written as "a/shot.png.tmp": in the same folder, so the rename never has to
  // cross file systems.
  temporary += ".tmp";
  if (IMG_SavePNG(surface, temporary.c_str()) != 0) {
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, png, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  if (width <= 0 || height <= 0) return;
  // PNG reading needs no video subsystem; IMG_Init only loads the decoder early.
  IMG_Init(IMG_INIT_PNG);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) return;
  sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) return;
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, fonts_);
}

OffscreenRenderer::~OffscreenRenderer() {
  // The scene renderer destroys its textures through the SDL renderer, which draws into the
  // surface, so they go in this order.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(engine::Engine& engine) {
  if (!renderer_) return;
  renderer_->Draw(engine, engine::ScreenFit::For(surface_->w, surface_->h));
  // SDL may batch draw calls; flushing puts them into the surface before its pixels are read.
  SDL_RenderFlush(sdlRenderer_);
}

bool OffscreenRenderer::Save(const fs::path& png) const { return ready() && SavePng(surface_, png); }

}  // namespace platform
