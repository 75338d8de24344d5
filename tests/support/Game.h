#pragma once
// What the game's tests share: a headless run with every scene of the game
// registered, and small readers of its log.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/layout/Common.h"
#include "game/layout/Scenes.h"
#include "game/state/Singleton.h"
#include "platform/headless/Runtime.h"

namespace testing_support {

// A run of the whole game, by default with the given language and seed.
struct GameRun : platform::headless::Runtime {
  explicit GameRun(platform::headless::Options options = {}) : Runtime(std::move(options)) {
    game::RegisterScenes(engine());
  }

  // A scene of the given name with nothing in it but a game state, for tests that
  // need a scene name (the music follows it) but none of its content.
  void LoadBare(const std::string& name) {
    engine().scenes().Register(name, [](engine::GameObject& root) { game::layout::EnsureGameState(root); });
    Load(name);
    Frame();
  }

  // Boots through the intro into the main menu.
  void ToMenu() {
    Load("01.Intro");
    Wait(4);
  }

  game::Singleton& state() { return *game::Singleton::instance; }

  bool Shown(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object && object->activeInHierarchy();
  }

  size_t Count(const std::string& event) { return recorder().Events(event).size(); }

  // The log lines of one event that contain `text`.
  size_t Count(const std::string& event, const std::string& text) {
    size_t n = 0;
    for (const std::string& line : recorder().Events(event)) n += line.find(text) != std::string::npos;
    return n;
  }

  std::string LastOf(const std::string& event) {
    const auto lines = recorder().Events(event);
    return lines.empty() ? std::string() : lines.back();
  }
};

}  // namespace testing_support
