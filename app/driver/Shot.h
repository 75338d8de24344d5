#pragma once
// The driver's `shot`: a picture of the current frame. The desktop build draws it
// with the window's own renderer and fonts; the WebAssembly build has no renderer of
// its own (the browser draws there), so there the command is an error of the script.

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"

namespace driver {

// Writes the frame as a PNG of `width` x `height` pixels; the reason when it could not.
std::optional<std::string> DrawShot(engine::Engine& engine, const std::string& png, int width, int height);

// Where the build has the desktop's fonts, the game measures its text with them, so
// that what it sizes to its text (a tutorial block's plate) is laid out, drawn and
// listed as on the desktop; elsewhere the engine's guess stands.
void MeasureTextAsTheDesktop(platform::headless::HeadlessPlatform& device);

}  // namespace driver
