/*
 * Renders one frame with a renderer that lives only for the call, so pictures and texts are loaded
 * afresh each time.
 */
#include "platform/sdl/OffscreenShot.h"

#include "platform/sdl/OffscreenRenderer.h"

namespace platform {

bool SaveShot(engine::Engine& engine, const std::filesystem::path& png, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  OffscreenRenderer offscreen(width, height);
  if (!offscreen.ready()) return false;
  offscreen.Draw(engine);
  return offscreen.Save(png);
}

}  // namespace platform
