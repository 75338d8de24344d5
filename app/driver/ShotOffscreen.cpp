/*
 * Draws the picture through SDL and turns a failed save into an error naming the file.
 */
#include "app/driver/Shot.h"
#include "platform/sdl/OffscreenShot.h"

namespace driver {

std::optional<std::string> DrawShot(engine::Engine& engine, const std::string& png, int width, int height) {
  if (platform::SaveShot(engine, png, width, height)) return std::nullopt;
  return "could not write the picture '" + png + "'";
}

}  // namespace driver
