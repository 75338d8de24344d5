#pragma once
// A picture of the current frame, drawn by the window's own renderer code into a
// surface through SDL's software renderer and saved as PNG. Needs no display, no
// window and no video driver.

#include <filesystem>

#include "engine/Engine.h"

namespace platform {

// Draws the frame into `width` x `height` pixels, fitted as a screen of that size
// shows it (the engine lays anchored objects out for its platform's screen, so
// give the screen's size), and writes the PNG whole or not at all (a temporary
// file renamed into place). False when the size is not positive, the drawing
// could not be set up or the file not written.
bool SaveShot(engine::Engine& engine, const std::filesystem::path& png, int width, int height);

}  // namespace platform
