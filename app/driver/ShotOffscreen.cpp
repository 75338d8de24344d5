#include "app/driver/Shot.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/OffscreenShot.h"

namespace driver {

void MeasureTextAsTheDesktop(platform::headless::HeadlessPlatform& device) {
  // One set of fonts for the driver's life; the typeface is looked for when a text
  // is first measured.
  static platform::Fonts fonts;
  device.measureText = [&device](const std::string& text, int size, float wrapWidth) {
    return fonts.available() ? fonts.Measure(text, size, wrapWidth)
                             : device.engine::Platform::MeasureText(text, size, wrapWidth);
  };
}

std::optional<std::string> DrawShot(engine::Engine& engine, const std::string& png, int width, int height) {
  if (platform::SaveShot(engine, png, width, height)) return std::nullopt;
  return "could not write the picture '" + png + "'";
}

}  // namespace driver
