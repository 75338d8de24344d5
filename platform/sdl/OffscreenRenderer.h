#pragma once
// A surface with a software renderer and the scene renderer on it: draws frames
// without a display. Kept alive, it keeps its pictures and texts between frames
// like the window does.

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Renderer.h"

namespace engine {
class Engine;
}

namespace platform {

class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ready() const { return renderer_ != nullptr; }

  // Draws the current frame into the surface.
  void Draw(engine::Engine& engine);
  const SDL_Surface* surface() const { return surface_; }
  // Writes the surface as PNG through a temporary file renamed into place.
  bool Save(const std::filesystem::path& png) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  Fonts fonts_;
  std::unique_ptr<Renderer> renderer_;
};

// Saves a surface as PNG whole or not at all; used for window frames too.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& png);

}  // namespace platform
