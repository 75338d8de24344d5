// brawnelle-scene-files ASSET_DIR OUTPUT: plays every scene of the game headless
// for a while, in Korean and in English (Japanese reads the English scripts),
// tapping now and then, and pages each battle's tutorial, and writes which files
// each scene read and which it may show later on (the asset manifest,
// engine/SceneFiles.h).

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/SceneFiles.h"
#include "engine/ScreenFit.h"
#include "game/layout/Scenes.h"
#include "game/menus/TutorialController.h"
#include "game/state/Catalogue.h"
#include "game/state/Singleton.h"
#include "platform/headless/Runtime.h"

namespace {

constexpr const char* kFirstScene = "01.Intro";
constexpr int kTourFrames = 900;
constexpr int kTapEvery = 20;
constexpr engine::Vec2 kTapAt{0, -360};  // low in the middle, where the story's screen and most buttons answer
constexpr std::string_view kLanguages[] = {"Korean", "English"};

// What a scene reads only at moments a short round does not reach: a battle's
// result music.
constexpr const char* kBattleLater[] = {"Music/Clear.ogg", "Music/Gameover.ogg"};

struct Stop {
  int stage = 0;
  std::string scene;
};

// Every stage with its scene, in the order a player meets them (so the manifest
// lists the scenes that way): the menu, then each chapter's stages, each followed
// by the battle it hands over to, and the ending scene after the first Part.
std::vector<Stop> Tour() {
  std::vector<Stop> tour{{0, "02.Menu"}};
  bool ended = false;
  for (const game::StageInfo& stage : game::Stages()) {
    tour.push_back({stage.stage, std::string(stage.scene)});
    if (const game::BattleInfo* battle = game::BattleFromStage(stage.stage))
      tour.push_back({battle->fromStage, std::string(battle->scene)});
    if (stage.ending >= 0 && !ended) tour.push_back({0, "03.End"});
    ended = ended || stage.ending >= 0;
  }
  return tour;
}

// A file of the asset folder by its name inside it.
std::string Relative(const std::string& file, const std::string& root) {
  return file.compare(0, root.size() + 1, root + "/") == 0 ? file.substr(root.size() + 1) : file;
}

platform::headless::Options For(std::string_view language, const std::string& assets) {
  return {.language = std::string(language),
          .screenWidth = static_cast<int>(engine::kCanvas.x),
          .screenHeight = static_cast<int>(engine::kCanvas.y),
          .seed = 1,
          .assets = assets};
}

// Whether a PNG file has no transparency at all.
bool OpaquePng(const std::string& file) {
  const std::optional<std::string> head = engine::files::ReadHead(file, 4096);
  return head && engine::IsOpaquePng(*head);
}

// Whether a command draws an opaque picture over the whole canvas, unclipped.
bool CoversTheCanvas(const engine::DrawCommand& c) {
  return c.kind == engine::DrawCommand::Kind::Sprite && c.color.a >= 1 && c.fill >= 1 &&
         std::abs(c.centre.x) + engine::kCanvas.x / 2 <= c.size.x / 2 && std::abs(c.centre.y) + engine::kCanvas.y / 2 <= c.size.y / 2 &&
         OpaquePng(c.sprite->file);
}

// Whether a command lies wholly beside the canvas (waiting to slide in).
bool OffTheCanvas(const engine::DrawCommand& c) {
  return std::abs(c.centre.x) >= (engine::kCanvas.x + c.size.x) / 2 || std::abs(c.centre.y) >= (engine::kCanvas.y + c.size.y) / 2;
}

// How a file the tour meets goes into the manifest: as one of the scene's own
// (those of its first frame marked) or as one it may show later on.
using Note = std::function<void(const std::string& file)>;

// Notes the pictures a frame of the scene shows, the topmost first, down to an
// opaque picture that covers the whole canvas (a title card hides what is set up
// beneath it).
void NoteShown(engine::DrawList& list, engine::Engine& engine, const Note& note) {
  list.Build(engine);
  const std::vector<engine::DrawCommand>& commands = list.commands();
  int clips = 0;  // scroll views closed so far, walking down
  for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
    const engine::DrawCommand& c = *it;
    if (c.kind == engine::DrawCommand::Kind::Unclip) ++clips;
    if (c.kind == engine::DrawCommand::Kind::Clip) --clips;
    if (c.kind != engine::DrawCommand::Kind::Sprite || !c.sprite || c.sprite->empty() || OffTheCanvas(c)) continue;
    note(Relative(c.sprite->file, engine.resources().root()));
    if (clips == 0 && CoversTheCanvas(c)) break;
  }
}

// Plays the active scene until it asks for another (`ends` says which), or for
// the round's frames. The manifest gets the pictures it shows in the order they
// first show (those of its first frame marked), then every other file it read.
template <typename Ends>
void Play(platform::headless::Runtime& run, const std::string& scene, Ends ends, engine::SceneFiles& manifest) {
  engine::Engine& engine = run.engine();
  engine::DrawList list;
  NoteShown(list, engine, [&](const std::string& file) { manifest.Add(scene, file, true); });
  for (int frame = 0; frame < kTourFrames; ++frame) {
    const std::string& pending = engine.scenes().pendingName();
    if (!pending.empty() && ends(pending, frame)) break;
    if (frame % kTapEvery == 0) engine.QueuePointer({engine::PointerEvent::Down, kTapAt});
    if (frame % kTapEvery == 1) engine.QueuePointer({engine::PointerEvent::Up, kTapAt});
    run.Frame();
    NoteShown(list, engine, [&](const std::string& file) { manifest.Add(scene, file); });
  }
  for (const std::string& file : engine.resources().sceneFiles())
    manifest.Add(scene, Relative(file, engine.resources().root()));
}

// What a battle shows only where a round of taps does not go: its tutorial,
// paged to its end. Played from the scene's start; what it reads that is not
// already one of the scene's files is one it may read later on.
void PageTheTutorial(platform::headless::Runtime& run, const std::string& scene, engine::SceneFiles& manifest) {
  engine::Engine& engine = run.engine();
  engine::DrawList list;
  const Note later = [&](const std::string& file) { manifest.AddLater(scene, file); };
  auto watch = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      run.Frame();
      NoteShown(list, engine, later);
    }
  };
  if (run.Tap("OnClickTutorial")) {
    watch(kTapEvery);
    for (int page = 1; page < game::TutorialController::kPages && run.Tap("GO_Tutorial/OnClickNext"); ++page)
      watch(kTapEvery);
  }
  for (const std::string& file : engine.resources().sceneFiles()) later(Relative(file, engine.resources().root()));
}

// A runtime at a stop of the tour: the game state made by the first scene, the
// stage set, the stop's scene begun.
void Begin(platform::headless::Runtime& run, const Stop& stop) {
  game::RegisterScenes(run.engine());
  run.Load(kFirstScene);
  run.Frame();  // the first scene makes the game state
  if (game::Singleton* state = game::Singleton::instance) {
    state->SetStage(stop.stage);
    state->StopMusic();
  }
  run.Load(stop.scene);
  run.Frame();  // the scene begins: what it reads from here on is its own
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: brawnelle-scene-files ASSET_DIR OUTPUT\n", stderr);
    return 2;
  }
  const std::string assets = argv[1];
  engine::SceneFiles manifest;
  for (std::string_view language : kLanguages) {
    {
      // The first scene ends where it asks for the menu.
      platform::headless::Runtime run(For(language, assets));
      game::RegisterScenes(run.engine());
      run.Load(kFirstScene);
      run.Frame();
      Play(run, kFirstScene, [](const std::string& pending, int frame) { return pending == "02.Menu" && frame > 1; },
           manifest);
    }
    for (const Stop& stop : Tour()) {
      const bool battle = game::BattleByScene(stop.scene) != nullptr;
      {
        platform::headless::Runtime run(For(language, assets));
        Begin(run, stop);
        Play(run, stop.scene, [&](const std::string& pending, int) { return pending != stop.scene; }, manifest);
        if (battle)
          for (const char* file : kBattleLater) manifest.Add(stop.scene, file);
      }
      if (battle) {
        platform::headless::Runtime run(For(language, assets));
        Begin(run, stop);
        PageTheTutorial(run, stop.scene, manifest);
      }
    }
  }
  // Written whole or not at all, so a build never takes half a manifest for one.
  const std::string text = manifest.Format();
  const std::string partial = std::string(argv[2]) + ".partial";
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (!out || std::fclose(out) != 0 || !written || std::rename(partial.c_str(), argv[2]) != 0) {
    std::remove(partial.c_str());
    std::fprintf(stderr, "brawnelle-scene-files: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
