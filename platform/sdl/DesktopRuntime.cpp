#include "platform/sdl/DesktopRuntime.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/Files.h"
#include "engine/SceneFiles.h"
#include "platform/common/AtomicFileStorage.h"
#include "platform/sdl/MixerAudioDevice.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/StderrTrace.h"
#include "platform/sdl/SystemLanguage.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr int kWindowWidth = 450, kWindowHeight = 800;
// Room left for the desktop's panels and the window's title bar.
constexpr int kDisplayMargin = 80;
// A frame longer than this (a dragged window, a debugger stop) counts as this long,
// so the game does not leap.
constexpr float kLongestFrame = 0.1f;
// How much of a frame may go on decoding the scene's pictures ahead of need.
constexpr double kPreloadMilliseconds = 8;
// How long a scene on its way may hold the game for its first pictures; past it
// they are read as the scene's first frame needs them.
constexpr double kLongestHoldSeconds = 0.5;
// What drawing the held frame again takes at most, kept free before it is due.
constexpr double kHeldDrawMilliseconds = 4;

std::optional<engine::Key> GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return engine::Key::Back;
    case SDLK_LEFT: return engine::Key::Left;
    case SDLK_RIGHT: return engine::Key::Right;
    case SDLK_UP: return engine::Key::Up;
    case SDLK_SPACE: return engine::Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return engine::Key::Enter;
    default: return std::nullopt;
  }
}

std::optional<engine::Key> GameButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_B: case SDL_CONTROLLER_BUTTON_BACK: return engine::Key::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return engine::Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return engine::Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return engine::Key::Up;
    case SDL_CONTROLLER_BUTTON_A: return engine::Key::Enter;
    default: return std::nullopt;
  }
}

constexpr const char* kNoDisplay =
    "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "  To play, start it from a desktop session. Without a display, play scripted sessions with the\n"
    "  headless driver beside this program: brawnelle-driver SCRIPT [--log FILE] (see app/driver/README.md).";

// Hands the heap's free pages back to the system, where the C library can.
void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

// Big blocks (decoded pictures, textures, which software GL keeps in this
// process) are mapped and unmapped on their own, so a scene's pictures give
// their memory back the moment they go instead of leaving holes in the heap;
// the C library would otherwise raise this threshold to the largest block freed.
// Below a mebibyte (blocks made and freed every frame in a battle) mapping cost
// more frame time than it saved.
// The decoder thread shares the main thread's heaps rather than growing its own.
void KeepHeapsSmall() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_ARENA_MAX, 2);
#endif
}

// A trace that records nothing: the desktop normally has no one to tell.
class QuietTrace : public engine::Trace {};

// The preference file, saying on stderr why a save failed; the game shows the
// player only that it did.
class ReportingFileStorage : public AtomicFileStorage {
 public:
  using AtomicFileStorage::AtomicFileStorage;
  bool Write(const std::string& text) override {
    if (AtomicFileStorage::Write(text)) return true;
    std::fprintf(stderr, "brawnelle: progress could not be saved (%s)\n", error().c_str());
    return false;
  }
};

}  // namespace

DesktopOptions DesktopOptions::FromEnvironment(fs::path defaultAssets) {
  DesktopOptions options;
  options.assets = std::move(defaultAssets);
  if (const char* assets = std::getenv("BRAWNELLE_ASSETS"); assets && *assets) options.assets = assets;
  if (const char* trace = std::getenv("BRAWNELLE_TRACE")) options.trace = std::string_view(trace) == "1";
  if (const char* shot = std::getenv("BRAWNELLE_SHOT"); shot && *shot) options.shotFile = shot;
  if (const char* frames = std::getenv("BRAWNELLE_FRAMES")) options.frames = std::max(0, std::atoi(frames));
  if (const char* log = std::getenv("BRAWNELLE_FRAME_LOG"); log && *log) options.frameLog = log;
  return options;
}

bool IsInvisibleVideoDriver(const char* driver, bool chosenByUser) {
  if (!driver || chosenByUser) return false;
  const std::string_view name(driver);
  return name == "offscreen" || name == "dummy";
}

SDL_Point InitialWindowSize(int usableHeight) {
  int height = kWindowHeight;
  if (usableHeight > 0 && usableHeight - kDisplayMargin < height) height = std::max(320, usableHeight - kDisplayMargin);
  return {height * kWindowWidth / kWindowHeight, height};
}

DesktopRuntime::DesktopRuntime(DesktopOptions options) : options_(std::move(options)) {}

std::unique_ptr<DesktopRuntime> DesktopRuntime::Create(DesktopOptions options, std::string& error) {
  std::unique_ptr<DesktopRuntime> runtime(new DesktopRuntime(std::move(options)));
  if (!runtime->Init(error)) return nullptr;
  return runtime;
}

bool DesktopRuntime::Init(std::string& error) {
  KeepHeapsSmall();
  if (options_.trace) {
    auto trace = std::make_unique<StderrTrace>();
    stderrTrace_ = trace.get();
    trace_ = std::move(trace);
  } else {
    trace_ = std::make_unique<QuietTrace>();
  }
  // Touch is handled as touch; neither kind of event should echo as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the display: ") + SDL_GetError();
    return false;
  }
  sdlReady_ = true;
  // Without a display SDL falls back to drawing into memory: a game nobody can
  // see would wait for taps that never come.
  if (IsInvisibleVideoDriver(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER") != nullptr)) {
    error = kNoDisplay;
    return false;
  }
  // Controllers only rumble; a system without them still plays.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  IMG_Init(IMG_INIT_PNG);

  SDL_Rect usable{};
  const SDL_Point size = InitialWindowSize(SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h : 0);
  window_ = SDL_CreateWindow("Brawnelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kWindowWidth / 3, kWindowHeight / 3);
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return false;
  }
  // The window shows black at once; the font, the sound output, the preferences
  // and the first scene's pictures are made ready after.
  SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
  SDL_RenderClear(sdlRenderer_);
  SDL_RenderPresent(sdlRenderer_);
  if (stderrTrace_) stderrTrace_->Write("presented");

  platform_ = std::make_unique<SdlPlatform>(window_, fonts_, DetectSystemLanguage());

  auto mixer = std::make_unique<MixerAudioDevice>();
  std::string audioError;
  if (mixer->Open(audioError)) {
    mixer_ = mixer.get();
    audio_ = std::move(mixer);
  } else {
    std::fprintf(stderr, "brawnelle: no sound (%s)\n", audioError.c_str());
    audio_ = std::make_unique<engine::SilentAudioDevice>();
  }

  if (char* folder = SDL_GetPrefPath("brawnelle.studio", "Brawnelle")) {
    prefFolder_ = folder;
    SDL_free(folder);
    storage_ = std::make_unique<ReportingFileStorage>(prefFolder_);
  } else {
    std::fprintf(stderr, "brawnelle: no folder for preferences (%s); settings last this run only\n", SDL_GetError());
    storage_ = std::make_unique<engine::MemoryStorage>();
  }

  engine_ = std::make_unique<engine::Engine>(*platform_, *audio_, *storage_, *trace_, options_.assets);
  engine_->random().Seed(SDL_GetPerformanceCounter());
  if (stderrTrace_)
    stderrTrace_->SetClock([this]() -> std::optional<engine::JsonTrace::Clock> {
      if (!engine_) return std::nullopt;  // the game is being torn down
      return engine::JsonTrace::Clock{engine_->time().frameCount, engine_->time().time};
    });
  renderer_ = std::make_unique<Renderer>(sdlRenderer_, fonts_);
  // Without the manifest a scene's pictures are read only once it asks for them.
  const std::string manifest = engine::files::Join(options_.assets, engine::SceneFiles::kFileName);
  renderer_->SetSceneFiles(
      engine::SceneFiles::Parse(engine::files::Read(manifest).value_or(std::string()), options_.assets));
  return true;
}

DesktopRuntime::~DesktopRuntime() {
  // The renderer's textures and the game (whose sources still talk to the audio
  // device) go before the devices they use, and all of them before SDL does.
  renderer_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  engine_.reset();
  trace_.reset();
  storage_.reset();
  audio_.reset();
  platform_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlReady_) SDL_Quit();
}

engine::ScreenFit DesktopRuntime::CurrentFit() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  return engine::ScreenFit::For(w, h);
}

void DesktopRuntime::Pointer(engine::PointerEvent::Type type, float windowX, float windowY, float notches) {
  // Window coordinates are points; the canvas is laid out in output pixels.
  int windowW = 1, windowH = 1, outW = 1, outH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
  const float px = windowX * static_cast<float>(outW) / static_cast<float>(std::max(windowW, 1));
  const float py = windowY * static_cast<float>(outH) / static_cast<float>(std::max(windowH, 1));
  engine_->QueuePointer({type, CurrentFit().ToCanvas(px, py), notches});
}

void DesktopRuntime::FingerPointer(engine::PointerEvent::Type type, float unitX, float unitY) {
  int outW = 1, outH = 1;
  SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
  engine_->QueuePointer({type, CurrentFit().ToCanvas(unitX * static_cast<float>(outW), unitY * static_cast<float>(outH))});
}

void DesktopRuntime::HandleEvent(const SDL_Event& event) {
  using Type = engine::PointerEvent::Type;
  switch (event.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      // Uncovered, resized or shown again: what the window showed may be gone.
      renderer_->Invalidate();
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_F11) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      } else if (event.key.keysym.sym == SDLK_F12) {
        shotRequested_ = true;
      } else if (auto key = GameKey(event.key.keysym.sym)) {
        engine_->QueueKey(*key);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (auto key = GameButton(event.cbutton.button)) engine_->QueueKey(*key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      platform_->OnControllerAdded(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      platform_->OnControllerRemoved(event.cdevice.which);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      Pointer(Type::Down, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      Pointer(Type::Move, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      Pointer(Type::Up, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      float notches = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      Pointer(Type::Wheel, static_cast<float>(x), static_cast<float>(y), notches);
      break;
    }
    // One finger is the pointer; others are ignored until it lifts.
    case SDL_FINGERDOWN:
      if (fingerDown_) break;
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      FingerPointer(Type::Down, event.tfinger.x, event.tfinger.y);
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && event.tfinger.fingerId == finger_) FingerPointer(Type::Move, event.tfinger.x, event.tfinger.y);
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      FingerPointer(Type::Up, event.tfinger.x, event.tfinger.y);
      break;
    default:
      break;
  }
}

void DesktopRuntime::ApplyVSync() {
  const int wanted = platform_->vsync() > 0 ? 1 : 0;
  if (wanted == appliedVSync_) return;
  appliedVSync_ = wanted;
  rendererHasVSync_ = SDL_RenderSetVSync(sdlRenderer_, wanted) == 0 && wanted == 1;
}

double DesktopRuntime::Milliseconds(Uint64 ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()) * 1000;
}

double DesktopRuntime::MillisecondsSince(Uint64 start) const { return Milliseconds(SDL_GetPerformanceCounter() - start); }

bool DesktopRuntime::FitFrameTexture() {
  if (!SDL_RenderTargetSupported(sdlRenderer_)) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  if (frame_ && frameSize_.x == w && frameSize_.y == h) return false;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  frameSize_ = {w, h};
  if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  return frame_ != nullptr;
}

void DesktopRuntime::DrawFrame() {
  if (!frame_ || SDL_SetRenderTarget(sdlRenderer_, frame_) != 0) {
    renderer_->DrawPrepared();
    return;
  }
  renderer_->DrawChanges();
  SDL_SetRenderTarget(sdlRenderer_, nullptr);
}

void DesktopRuntime::Present() {
  if (frame_) SDL_RenderCopy(sdlRenderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(sdlRenderer_);
  lastPresent_ = SDL_GetPerformanceCounter();
}

void DesktopRuntime::LogTurn(Uint64 workStart, bool presented, bool held) {
  if (!frameLog_) return;
  const double at = Milliseconds((presented ? lastPresent_ : SDL_GetPerformanceCounter()) - loopStart_);
  const std::string& scene = engine_->scenes().activeName();
  std::fprintf(frameLog_, "%s %.3f %d %.1f %.3f %s\n", scene.empty() ? "-" : scene.c_str(), MillisecondsSince(workStart),
               presented ? 1 : 0, static_cast<double>(renderer_->bytesHeld()) / (1 << 20), at, held ? "held" : "frame");
}

bool DesktopRuntime::HoldForNextScene() {
  // The window keeps the last frame (the old scene faded out, or a loading
  // screen) and the game stands still, as the browser holds it while it fetches.
  // Until the game's own picture is on the screen, the first scene's backdrop
  // is enough to come: the rest follows it.
  if (!engine_->scenes().loading() || renderer_->ReadyForNext(*engine_, !pictureShown_)) {
    holdingSince_ = 0;
    return false;
  }
  const Uint64 now = SDL_GetPerformanceCounter();
  if (holdingSince_ == 0) {
    holdingSince_ = now;
    ReturnFreeMemory();  // what the going scene let go of, before the next one's pictures come
  }
  if (static_cast<double>(now - holdingSince_) > kLongestHoldSeconds * static_cast<double>(SDL_GetPerformanceFrequency()))
    return false;
  // The held frame is presented again at the frame rate, so the window never
  // stands still while the pictures are read: they are made into textures in
  // the time between. The frame texture holds it (without one it is drawn
  // again: the frame shown keeps its pictures and texts until the next scene
  // comes, so that reads nothing).
  const double period = 1000.0 / (platform_->targetFrameRate() > 0 ? platform_->targetFrameRate() : 60);
  renderer_->FitPictures(CurrentFit());
  renderer_->Preload(*engine_, [&] { return MillisecondsSince(lastPresent_) < period - kHeldDrawMilliseconds; });
  const bool present = MillisecondsSince(lastPresent_) >= period - kHeldDrawMilliseconds;
  if (present) {
    if (!frame_) renderer_->DrawPrepared();
    Present();
  }
  LogTurn(now, present, true);
  SDL_WaitEventTimeout(nullptr, 1);
  return true;
}

void DesktopRuntime::SaveFrame() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!frame) return;
  fs::path file = options_.shotFile;
  if (file.empty()) file = prefFolder_ / "screenshots" / ("shot-" + std::to_string(SDL_GetTicks64()) + ".png");
  // The frame as drawn: in the frame texture, when the window's frame is kept in one.
  if (frame_) SDL_SetRenderTarget(sdlRenderer_, frame_);
  const bool read = SDL_RenderReadPixels(sdlRenderer_, nullptr, frame->format->format, frame->pixels, frame->pitch) == 0;
  if (frame_) SDL_SetRenderTarget(sdlRenderer_, nullptr);
  const bool saved = read && SavePng(frame, file);
  SDL_FreeSurface(frame);
  std::fprintf(stderr, saved ? "brawnelle: frame saved to %s\n" : "brawnelle: could not save the frame to %s\n",
               file.c_str());
}

int DesktopRuntime::Run() {
  if (!fonts_.available()) std::fprintf(stderr, "brawnelle: no font covering Hangul, Kana and Latin; texts stay blank\n");
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  loopStart_ = last;
  double nextFrameAt = 0;  // in counter ticks, for the frame-rate cap
  int frames = 0;
  frameLog_ = options_.frameLog.empty() ? nullptr : std::fopen(options_.frameLog.c_str(), "w");
  while (running_) {
    const Uint64 workStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (!running_) break;
    if (HoldForNextScene()) {
      last = SDL_GetPerformanceCounter();  // the time held is not the game's
      continue;
    }

    const float dt = std::min(static_cast<float>(static_cast<double>(workStart - last) / frequency), kLongestFrame);
    last = workStart;
    ApplyVSync();

    engine_->Step(frames == 0 ? 0.0f : dt);
    // A scene that went takes the sounds only it played along.
    if (mixer_ && soundScene_ != engine_->resources().scenesBegun()) {
      soundScene_ = engine_->resources().scenesBegun();
      mixer_->ReleaseIdle();
    }
    // A frame that shows what the window already shows is not drawn again; one
    // that differs is drawn where it does.
    if (FitFrameTexture()) renderer_->Invalidate();
    // Until the game's own picture is on the screen, the pictures held go up
    // before the rest is read and the texts beside them are rendered (a title
    // in a large outlined face takes a frame's time); those come in the frames after.
    renderer_->SetPicturesFirst(!pictureShown_);
    const bool changed = renderer_->Prepare(*engine_, CurrentFit()) || shotRequested_;
    if (changed) {
      DrawFrame();
      if (shotRequested_) {
        shotRequested_ = false;
        SaveFrame();
      }
      Present();
      if (!pictureShown_ && renderer_->showsPicture()) {
        pictureShown_ = true;
        if (stderrTrace_) stderrTrace_->Write("drawn");
      }
    }
    engine_->EndFrame();
    ++frames;
    // The scene's other pictures are decoded in the time the frame leaves over;
    // once they all are, what decoding them and the last scene left free goes
    // back to the system.
    const bool settled =
        renderer_->Preload(*engine_, [&] { return MillisecondsSince(workStart) < kPreloadMilliseconds; });
    if (settled && settledScene_ != engine_->resources().scenesBegun()) {
      settledScene_ = engine_->resources().scenesBegun();
      ReturnFreeMemory();
    }
    LogTurn(workStart, changed, false);
    if (platform_->quitRequested() || engine_->quitRequested()) break;
    if (options_.frames > 0 && frames >= options_.frames) break;

    // With vertical sync a presented frame has waited for the display; otherwise
    // (and when nothing was presented) the loop waits for the next frame at the
    // game's target rate (0 or less means 60), handling events as they come.
    if (rendererHasVSync_ && changed) continue;
    const int fps = platform_->targetFrameRate() > 0 ? platform_->targetFrameRate() : 60;
    const double period = frequency / fps;
    const double current = static_cast<double>(SDL_GetPerformanceCounter());
    nextFrameAt = (nextFrameAt == 0 || current - nextFrameAt > period) ? current + period : nextFrameAt + period;
    while (running_) {
      const double wait = (nextFrameAt - static_cast<double>(SDL_GetPerformanceCounter())) / frequency * 1000;
      if (wait < 1) break;
      if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) HandleEvent(event);
    }
  }
  if (frameLog_) std::fclose(frameLog_);
  frameLog_ = nullptr;
  return 0;
}

}  // namespace platform
