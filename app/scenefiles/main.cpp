// brawnelle-scene-files ASSET_DIR OUTPUT: plays every scene of the game headless
// for a while, in Korean and in English (Japanese reads the English scripts),
// tapping now and then, and writes which files each scene read (the asset
// manifest, engine/SceneFiles.h).

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/SceneFiles.h"
#include "game/layout/Scenes.h"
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

// Every scene once with a stage code that opens it.
std::vector<Stop> Tour() {
  std::vector<Stop> tour{{0, "02.Menu"}, {0, "03.End"}};
  for (const game::StageInfo& stage : game::Stages()) tour.push_back({stage.stage, std::string(stage.scene)});
  for (const game::BattleInfo& battle : game::Battles()) tour.push_back({battle.fromStage, std::string(battle.scene)});
  return tour;
}

// A file of the asset folder by its name inside it.
std::string Relative(const std::string& file, const std::string& root) {
  return file.compare(0, root.size() + 1, root + "/") == 0 ? file.substr(root.size() + 1) : file;
}

platform::headless::Options For(std::string_view language, const std::string& assets) {
  return {.language = std::string(language), .screenWidth = 720, .screenHeight = 1280, .seed = 1, .assets = assets};
}

// Notes the pictures the scene's frame draws, those a runtime reads first: the
// topmost first, as what lies under a title card can wait.
void NoteDrawn(engine::Engine& engine, const std::string& scene, engine::SceneFiles& manifest) {
  engine::DrawList list;
  list.Build(engine);
  const std::string& root = engine.resources().root();
  for (auto it = list.commands().rbegin(); it != list.commands().rend(); ++it)
    if (const engine::DrawCommand& command = *it; command.kind == engine::DrawCommand::Kind::Sprite && command.sprite && !command.sprite->empty())
      manifest.Add(scene, Relative(command.sprite->file, root));
}

// Plays the active scene until it asks for another (`ends` says which), or for
// the round's frames, and notes every file it read.
template <typename Ends>
void Play(platform::headless::Runtime& run, const std::string& scene, Ends ends, engine::SceneFiles& manifest) {
  engine::Engine& engine = run.engine();
  for (int frame = 0; frame < kTourFrames; ++frame) {
    const std::string& pending = engine.scenes().pendingName();
    if (!pending.empty() && ends(pending, frame)) break;
    if (frame % kTapEvery == 0) engine.QueuePointer({engine::PointerEvent::Down, kTapAt});
    if (frame % kTapEvery == 1) engine.QueuePointer({engine::PointerEvent::Up, kTapAt});
    run.Frame();
  }
  for (const std::string& file : engine.resources().sceneFiles())
    manifest.Add(scene, Relative(file, engine.resources().root()));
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
      NoteDrawn(run.engine(), kFirstScene, manifest);
      Play(run, kFirstScene, [](const std::string& pending, int frame) { return pending == "02.Menu" && frame > 1; },
           manifest);
    }
    for (const Stop& stop : Tour()) {
      platform::headless::Runtime run(For(language, assets));
      game::RegisterScenes(run.engine());
      run.Load(kFirstScene);
      run.Frame();  // the first scene makes the game state
      if (game::Singleton* state = game::Singleton::instance) {
        state->SetStage(stop.stage);
        state->StopMusic();
      }
      run.Load(stop.scene);
      run.Frame();  // the scene begins: what it reads from here on is its own
      NoteDrawn(run.engine(), stop.scene, manifest);
      Play(run, stop.scene, [&](const std::string& pending, int) { return pending != stop.scene; }, manifest);
      if (game::BattleByScene(stop.scene))
        for (const char* file : kBattleLater) manifest.Add(stop.scene, file);
    }
  }
  const std::string text = manifest.Format();
  std::FILE* out = std::fopen(argv[2], "wb");
  const bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (!out || std::fclose(out) != 0 || !written) {
    std::fprintf(stderr, "brawnelle-scene-files: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
