/*
 * Reports every shot as an error and leaves the device's own text measuring in place.
 */
#include "app/driver/Shot.h"

namespace driver {

std::optional<std::string> DrawShot(engine::Engine&, const std::string& png, int, int) {
  return "cannot draw '" + png + "': this build has no renderer";
}

void MeasureTextAsTheDesktop(platform::headless::HeadlessPlatform&) {}

}  // namespace driver
