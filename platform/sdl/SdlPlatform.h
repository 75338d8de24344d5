#pragma once
// The desktop's services to the game: its language, the window's size, links,
// quitting, rumble on a connected game controller, the clipboard and text sizes.

#include <SDL.h>

#include <string>
#include <string_view>

#include "engine/Platform.h"
#include "platform/common/OpenableUrl.h"

namespace platform {

class Fonts;

class SdlPlatform : public engine::Platform {
 public:
  // `window` may be null (no display): the screen then has the canvas size.
  SdlPlatform(SDL_Window* window, Fonts& fonts, std::string language);
  ~SdlPlatform() override;

  std::string Language() const override { return language_; }
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  void OpenURL(const std::string& url) override;
  void Quit() override { quitRequested_ = true; }
  void Vibrate() override;
  void SetClipboard(const std::string& text) override;
  void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  void SetVSync(int count) override { vsync_ = count; }
  engine::Vec2 MeasureText(const std::string& text, int fontSize, float wrapWidth) const override;

  bool quitRequested() const { return quitRequested_; }
  int targetFrameRate() const { return targetFrameRate_; }
  int vsync() const { return vsync_; }

  // Game controllers come and go while the game runs.
  void OnControllerAdded(int deviceIndex);
  void OnControllerRemoved(SDL_JoystickID id);

 private:
  SDL_Window* window_;
  Fonts& fonts_;
  std::string language_;
  SDL_GameController* controller_ = nullptr;
  bool quitRequested_ = false;
  int targetFrameRate_ = 60;
  int vsync_ = 0;
};

}  // namespace platform
