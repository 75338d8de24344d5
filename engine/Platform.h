#pragma once
// The services of the device the game runs on, provided by a runtime.

#include <string>

#include "engine/Math.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  // "Korean", "Japanese", "English", "French", ...
  virtual std::string Language() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  virtual void OpenURL(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual void Vibrate() = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void SetTargetFrameRate(int /*fps*/) {}
  virtual void SetVSync(int /*count*/) {}
  // Size of a text when wrapped at `wrapWidth` (0: no wrap), in canvas units.
  virtual Vec2 MeasureText(const std::string& text, int fontSize, float wrapWidth) const;
};

}  // namespace engine
