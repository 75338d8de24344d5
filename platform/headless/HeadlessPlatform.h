#pragma once
// The device of a headless run: a chosen language and screen; requests to the
// outside world (URL, quit, vibration, clipboard) go only to the trace, which the
// engine writes before it asks the device.

#include <functional>
#include <string>

#include "engine/Platform.h"

namespace platform::headless {

class HeadlessPlatform : public engine::Platform {
 public:
  std::string language = "English";
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string clipboard;
  bool quit = false;

  std::string Language() const override { return language; }
  int ScreenWidth() const override { return screenWidth; }
  int ScreenHeight() const override { return screenHeight; }
  // The engine reports these to the trace itself; the device only keeps what a
  // test may want to read back.
  void OpenURL(const std::string&) override {}
  void Quit() override { quit = true; }
  void Vibrate() override {}
  void SetClipboard(const std::string& text) override { clipboard = text; }
  // A test that has the desktop's fonts measures text with them; otherwise the
  // engine's guess stands in.
  std::function<engine::Vec2(const std::string&, int, float)> measureText;
  engine::Vec2 MeasureText(const std::string& text, int fontSize, float wrapWidth) const override {
    return measureText ? measureText(text, fontSize, wrapWidth) : Platform::MeasureText(text, fontSize, wrapWidth);
  }
};

}  // namespace platform::headless
