// The web game: the functions the host calls, over the browser runtime of
// platform/web with this game's scenes. Strings from the host are written into the
// scratch buffer first and passed by length.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/layout/Scenes.h"
#include "game/state/Singleton.h"
#include "platform/common/LanguageNames.h"
#include "platform/web/WebRuntime.h"

#if defined(__wasm__)
#define BRAWNELLE_EXPORT(name) __attribute__((export_name(#name)))
#else
#define BRAWNELLE_EXPORT(name)
#endif

namespace {

std::unique_ptr<platform::web::WebRuntime> runtime;
std::string scratch;
float found[3];
float fit[3];

std::string FromScratch(size_t length) { return scratch.substr(0, std::min(length, scratch.size())); }

}  // namespace

extern "C" {

BRAWNELLE_EXPORT(scratch) char* brawnelle_scratch(size_t size) {
  if (scratch.size() < size) scratch.resize(size);
  return scratch.data();
}

// The language the game plays in from the browser's languages in the scratch
// buffer, ':'-separated tags in the order it prefers them: the first that names
// one, English when none does.
BRAWNELLE_EXPORT(language_name) const char* brawnelle_language_name(size_t tagsLength) {
  static std::string name;
  name = platform::FirstLanguageName(FromScratch(tagsLength)).value_or("English");
  return name.c_str();
}

// Starts the game at its first scene; the language is in the scratch buffer.
BRAWNELLE_EXPORT(start) void brawnelle_start(size_t languageLength, uint32_t seedHigh, uint32_t seedLow, int width, int height) {
  runtime.reset();
  const uint64_t seed = uint64_t(seedHigh) << 32 | seedLow;
  runtime = std::make_unique<platform::web::WebRuntime>(FromScratch(languageLength), seed, width, height);
  game::RegisterScenes(runtime->engine());
  runtime->engine().scenes().Load("01.Intro");
}

// Input that comes before the game has started (a tap while the page loads) is
// dropped.
BRAWNELLE_EXPORT(resize) void brawnelle_resize(int width, int height) {
  if (runtime) runtime->Resize(width, height);
}

// Where the draw list's canvas units land on the screen: device pixels per unit,
// and the pixel of the canvas's top-left corner (the screen may show more canvas
// beyond it on two sides).
BRAWNELLE_EXPORT(fit) const float* brawnelle_fit() {
  const engine::ScreenFit& f = runtime->fit();
  fit[0] = f.scale;
  fit[1] = f.PixelX(-engine::kCanvas.x / 2);
  fit[2] = f.PixelY(engine::kCanvas.y / 2);
  return fit;
}

// 0 press, 1 move, 2 release.
BRAWNELLE_EXPORT(pointer) void brawnelle_pointer(int type, float x, float y) {
  if (runtime && type >= 0 && type <= 2) runtime->Pointer(static_cast<engine::PointerEvent::Type>(type), x, y);
}

// The mouse wheel turned over a device pixel; positive notches are away from the
// player (up a list).
BRAWNELLE_EXPORT(wheel) void brawnelle_wheel(float x, float y, float notches) {
  if (runtime) runtime->Pointer(engine::PointerEvent::Wheel, x, y, notches);
}

// 0 Back, 1 left, 2 right, 3 up, 4 space, 5 enter.
BRAWNELLE_EXPORT(key) void brawnelle_key(int key) {
  if (runtime && key >= 0 && key < static_cast<int>(engine::Key::Count)) runtime->engine().QueueKey(static_cast<engine::Key>(key));
}

// The scene about to replace the active one, or "".
BRAWNELLE_EXPORT(pending_scene) const char* brawnelle_pending_scene() { return runtime->engine().scenes().pendingName().c_str(); }
// The scene asked for, else the one expected soon (its fade-out has begun).
BRAWNELLE_EXPORT(next_scene) const char* brawnelle_next_scene() { return runtime->engine().scenes().nextName().c_str(); }

BRAWNELLE_EXPORT(active_scene) const char* brawnelle_active_scene() { return runtime->engine().scenes().activeName().c_str(); }

// What the game has asked for since the coming or active scene began to load (a
// picture it will show soon, as the tutorial asks for its next page), so the host
// fetches it as the desktop decodes it: how many scenes have begun (a new one
// starts the list again), how many files, and those from the `from`-th on, one a
// line, named inside the asset folder.
BRAWNELLE_EXPORT(scenes_begun) unsigned brawnelle_scenes_begun() { return runtime->engine().resources().scenesBegun(); }
BRAWNELLE_EXPORT(asked_count) size_t brawnelle_asked_count() { return runtime->engine().resources().sceneFiles().size(); }
BRAWNELLE_EXPORT(asked_files) const char* brawnelle_asked_files(size_t from) {
  static std::string lines;
  lines.clear();
  const engine::Resources& resources = runtime->engine().resources();
  const std::vector<std::string>& files = resources.sceneFiles();
  const std::string prefix = resources.root() + "/";
  for (size_t i = from; i < files.size(); ++i)
    lines += (files[i].rfind(prefix, 0) == 0 ? files[i].substr(prefix.size()) : files[i]) + "\n";
  return lines.c_str();
}

BRAWNELLE_EXPORT(frame) const uint32_t* brawnelle_frame(float seconds) {
  runtime->Frame(seconds);
  return runtime->frame().header();
}

// Another tab stored preferences: keys this session has not changed read as
// stored now, and the game state takes them in on its next frame.
BRAWNELLE_EXPORT(prefs_changed) void brawnelle_prefs_changed() {
  if (runtime) runtime->engine().prefs().TakeIn();
}

BRAWNELLE_EXPORT(quit_requested) int brawnelle_quit_requested() { return runtime->engine().quitRequested() ? 1 : 0; }

// --- for tests and tools

// Whether a shown object is at the path in the scratch buffer, and its centre in
// device pixels.
BRAWNELLE_EXPORT(find) const float* brawnelle_find(size_t pathLength) {
  const std::string path = FromScratch(pathLength);
  engine::GameObject* object = runtime->engine().Find(path);
  found[0] = object && object->activeInHierarchy() ? 1.0f : 0.0f;
  if (object) {
    const engine::Vec3 at = object->WorldPosition();
    found[1] = runtime->fit().PixelX(at.x), found[2] = runtime->fit().PixelY(at.y);
  }
  return found;
}

// The game state's stage code, as the driver's stage command sets it.
BRAWNELLE_EXPORT(stage) void brawnelle_stage(int stage) {
  if (game::Singleton::instance) game::Singleton::instance->SetStage(stage);
}

// Loads the scene named in the scratch buffer before the next frame.
BRAWNELLE_EXPORT(load) void brawnelle_load(size_t nameLength) { runtime->engine().scenes().Load(FromScratch(nameLength)); }

BRAWNELLE_EXPORT(keep_draw_list) void brawnelle_keep_draw_list(int keep) { runtime->KeepDrawListJson(keep != 0); }
BRAWNELLE_EXPORT(draw_list) const char* brawnelle_draw_list() { return runtime->drawListJson().c_str(); }

}
