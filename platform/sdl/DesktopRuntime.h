#pragma once
// The game on a desktop: a portrait window that the 720 x 1280 canvas fills at any
// size (engine/ScreenFit.h), SDL_mixer sound (silence when no output opens), input
// from mouse, touch, keyboard and game controllers, and preferences in SDL's
// per-user folder. Without a display it refuses to start (see Create).
//
//   std::string error;
//   auto desktop = platform::DesktopRuntime::Create(platform::DesktopOptions::FromEnvironment(assets), error);
//   game::RegisterScenes(desktop->engine());
//   desktop->engine().scenes().Load("01.Intro");
//   return desktop->Run();
//
// Keys: Escape is the Back key, the arrows, space and enter the game's other
// keys; F11 toggles full screen; F12 saves the frame shown to a PNG. The mouse
// wheel scrolls the list under the pointer.

#include <SDL.h>

#include <cstdio>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/sdl/Fonts.h"
#include "engine/ScreenFit.h"

namespace platform {

class Renderer;
class SdlPlatform;
class MixerAudioDevice;
class StderrTrace;

struct DesktopOptions {
  std::filesystem::path assets;
  // Writes the game's events to standard error as JSON lines, and one
  // {"event":"presented"} line when the window's first frame is on the screen.
  bool trace = false;
  // Where F12 saves the frame; empty: a new file under the preference folder.
  std::filesystem::path shotFile;
  // Quits after this many frames of the game (0: runs until quit); for measuring
  // start-up and for scripted runs.
  int frames = 0;
  // Writes one line per frame: the scene, the milliseconds of the frame's work
  // (events, game step, drawing, present), whether it was presented and the MiB
  // of pictures and texts held; for the desktop session benchmark.
  std::filesystem::path frameLog;

  // `defaultAssets`, unless the environment says otherwise: BRAWNELLE_ASSETS,
  // BRAWNELLE_TRACE=1, BRAWNELLE_SHOT=FILE.png, BRAWNELLE_FRAMES=N,
  // BRAWNELLE_FRAME_LOG=FILE.
  static DesktopOptions FromEnvironment(std::filesystem::path defaultAssets);
};

// Whether SDL's video driver draws where no one sees it: the fallback SDL takes
// when there is no display, unless the user asked for that driver by name
// (SDL_VIDEODRIVER=offscreen runs the desktop game without a display on purpose).
bool IsInvisibleVideoDriver(const char* driver, bool chosenByUser);

// The window's first size: 450 x 800, or smaller to fit a display of `usableHeight`.
SDL_Point InitialWindowSize(int usableHeight);

class DesktopRuntime {
 public:
  // Nothing, with the reason in `error`, when there is no display to show the game
  // on or the window cannot be opened.
  static std::unique_ptr<DesktopRuntime> Create(DesktopOptions options, std::string& error);
  ~DesktopRuntime();
  DesktopRuntime(const DesktopRuntime&) = delete;
  DesktopRuntime& operator=(const DesktopRuntime&) = delete;

  engine::Engine& engine() { return *engine_; }
  // Runs frames until the game quits or the window is closed; the exit status.
  int Run();

 private:
  explicit DesktopRuntime(DesktopOptions options);
  bool Init(std::string& error);
  void HandleEvent(const SDL_Event& event);
  void Pointer(engine::PointerEvent::Type type, float windowX, float windowY, float notches = 0);
  void FingerPointer(engine::PointerEvent::Type type, float unitX, float unitY);
  engine::ScreenFit CurrentFit() const;
  void ApplyVSync();
  // Holds the game while the scene on its way has its first pictures read;
  // whether this loop turn held it.
  bool HoldForNextScene();
  void SaveFrame();
  // Draws the prepared frame: over the window's last frame, kept in a texture,
  // only where it changed; straight into the window where the renderer has no
  // target textures.
  void DrawFrame();
  // Makes the texture that keeps the window's frame fit the window; whether it
  // is new (it holds nothing yet).
  bool FitFrameTexture();
  // Shows the frame texture (when there is one) and presents, noting when (the
  // frame log's present-to-present gaps).
  void Present();
  // A line of the frame log: the scene ("-" before the first), the turn's work,
  // whether it presented, what the renderer holds, the time since the loop began
  // of its present (or of its end, when it presented nothing), and whether the
  // game was held for a scene on its way ("held") or stepped ("frame").
  void LogTurn(Uint64 workStart, bool presented, bool held);
  static double Milliseconds(Uint64 ticks);
  double MillisecondsSince(Uint64 start) const;

  DesktopOptions options_;
  bool sdlReady_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  bool rendererHasVSync_ = false;
  int appliedVSync_ = -1;
  std::filesystem::path prefFolder_;
  Fonts fonts_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<engine::AudioDevice> audio_;
  MixerAudioDevice* mixer_ = nullptr;  // audio_ when the sound output opened
  unsigned soundScene_ = 0;            // the scene whose sounds are held
  std::unique_ptr<engine::PreferenceStorage> storage_;
  std::unique_ptr<engine::Trace> trace_;
  StderrTrace* stderrTrace_ = nullptr;  // the trace when it writes lines
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Renderer> renderer_;
  SDL_Texture* frame_ = nullptr;  // the window's frame, drawn in part as it changes
  SDL_Point frameSize_{};

  bool running_ = true;
  bool shotRequested_ = false;
  bool pictureShown_ = false;  // the first frame with a picture is on the screen
  unsigned settledScene_ = ~0u;  // the last scene whose pictures were all decoded
  Uint64 holdingSince_ = 0;      // counter ticks; 0: the game is not held for a scene
  Uint64 lastPresent_ = 0;       // counter ticks of the last present
  Uint64 loopStart_ = 0;
  std::FILE* frameLog_ = nullptr;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace platform
