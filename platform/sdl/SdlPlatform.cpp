/*
 * Answers the engine's platform calls through SDL, with fallbacks for a null window or unavailable
 * fonts. A link or clipboard failure goes to stderr, not to the caller. Controller events decide
 * what Vibrate reaches: at most one open handle, owned here until removal or destruction.
 */
#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/sdl/Fonts.h"
#include "engine/ScreenFit.h"

namespace platform {

namespace {

// One short buzz, as a phone gives for a hit.
constexpr Uint32 kRumbleMilliseconds = 250;

}  // namespace

SdlPlatform::SdlPlatform(SDL_Window* window, Fonts& fonts, std::string language)
    : window_(window), fonts_(fonts), language_(std::move(language)) {}

SdlPlatform::~SdlPlatform() {
  if (controller_) SDL_GameControllerClose(controller_);
}

int SdlPlatform::ScreenWidth() const {
  // A null window leaves this preset standing; otherwise SDL overwrites it with physical pixels,
  // which can exceed window units on high-density displays.
  int w = static_cast<int>(engine::kCanvas.x), h = 0;
  if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return w;
}

int SdlPlatform::ScreenHeight() const {
  int w = 0, h = static_cast<int>(engine::kCanvas.y);
  if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return h;
}

void SdlPlatform::OpenURL(const std::string& url) {
  // Checked first, since SDL_OpenURL hands the string to the system, which may act on other
  // schemes too.
  if (!IsOpenableUrl(url)) {
    std::fprintf(stderr, "brawnelle: not opening a link that is not a web or store page\n");
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) std::fprintf(stderr, "brawnelle: cannot open %s: %s\n", url.c_str(), SDL_GetError());
}

void SdlPlatform::Vibrate() {
  if (controller_) SDL_GameControllerRumble(controller_, 0xFFFF, 0xFFFF, kRumbleMilliseconds);
}

void SdlPlatform::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) std::fprintf(stderr, "brawnelle: clipboard: %s\n", SDL_GetError());
}

engine::Vec2 SdlPlatform::MeasureText(const std::string& text, int fontSize, float wrapWidth) const {
  // The qualified call runs the base class's measurement; unqualified, it would recurse here.
  if (!fonts_.available()) return Platform::MeasureText(text, fontSize, wrapWidth);
  return fonts_.Measure(text, fontSize, wrapWidth);
}

void SdlPlatform::OnControllerAdded(int deviceIndex) {
  // The first controller that arrives is the one that rumbles.
  if (controller_ || !SDL_IsGameController(deviceIndex)) return;
  // A failed open leaves null, so a later arrival is still tried.
  controller_ = SDL_GameControllerOpen(deviceIndex);
}

void SdlPlatform::OnControllerRemoved(SDL_JoystickID id) {
  // Removal carries an instance id, not the device index arrival gave.
  if (!controller_ || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_)) != id) return;
  SDL_GameControllerClose(controller_);
  // Keeps Vibrate and the destructor off the closed handle.
  controller_ = nullptr;
}

}  // namespace platform
