#pragma once
// The browser's services to the game: its language, the page's size in device
// pixels, links, sharing, vibration and text sizes, all through the host.

#include <string>

#include "engine/Platform.h"
#include "engine/ScreenFit.h"
#include "platform/web/TextLines.h"

namespace platform::web {

class WebPlatform : public engine::Platform {
 public:
  WebPlatform(std::string language, TextLines& lines) : language_(std::move(language)), lines_(lines) {}

  std::string Language() const override { return language_; }
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  void OpenURL(const std::string& url) override;
  void Quit() override;
  void Vibrate() override;
  // Sharing on a phone: the text on the clipboard (the game says it was copied)
  // and the browser's share sheet where it has one.
  void SetClipboard(const std::string& text) override;
  engine::Vec2 MeasureText(const std::string& text, int fontSize, float wrapWidth) const override;

  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  std::string language_;
  TextLines& lines_;
  int width_ = static_cast<int>(engine::kCanvas.x), height_ = static_cast<int>(engine::kCanvas.y);
};

}  // namespace platform::web
