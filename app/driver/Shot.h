#pragma once
// The driver's `shot`: a picture of the current frame. The desktop build draws it
// with the window's own renderer; the WebAssembly build has no renderer of its own
// (the browser draws there), so there the command is an error of the script.

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace driver {

// Writes the frame as a PNG of `width` x `height` pixels; the reason when it could not.
std::optional<std::string> DrawShot(engine::Engine& engine, const std::string& png, int width, int height);

}  // namespace driver
