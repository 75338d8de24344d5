#pragma once
// A battle scene on the headless runtime, loaded on its own with the progress and
// mode a test asks for, and a scripted player that presses the arrow keys the way a
// good player taps the buttons.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/layout/BattleScenes.h"
#include "support/Game.h"

namespace battle_tests {

struct Setup {
  int mode = 1;
  int maxChapter = 0;
  bool firstGame = false;
  std::string language = "English";
  uint64_t seed = 1;
  int screenWidth = 1080;
  int screenHeight = 1920;
};

class BattleRun : public testing_support::GameRun {
 public:
  BattleRun(const std::string& scene, const Setup& setup)
      : GameRun({.language = setup.language,
                 .screenWidth = setup.screenWidth,
                 .screenHeight = setup.screenHeight,
                 .seed = setup.seed}) {
    game::layout::RegisterBattleScenes(engine().scenes());
    engine().prefs().SetInt("Mode", setup.mode);
    engine().prefs().SetInt("MaxChapter", setup.maxChapter);
    engine().prefs().SetBool("First", setup.firstGame);
    Load(scene);
    Frame();
  }

  game::GameController& gc() { return *Find("GameController")->GetComponent<game::GameController>(); }
  int pose() { return gc().E_Enemy->pose(); }

  // Runs frames until `done` holds; false if it never does within `maxFrames`.
  bool Until(const std::function<bool()>& done, int maxFrames = 60 * 60) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }

  // The start sign has played and the fight accepts input.
  bool Begin() { return Until([this] { return !gc().bReady; }, 600); }

  // One frame of a player who never misses: punches the open side, guards the side
  // the enemy strikes from and counters in the window.
  void PlayWell() {
    const game::GameController& c = gc();
    if (c.bReady || c.bGroggy || c.bGameStatus) return Frame();
    switch (c.iAttackState) {
      case 13: engine().QueueKey(engine::Key::Left); break;
      case 14:
      case 15: engine().QueueKey(engine::Key::Right); break;
      case 1: engine().QueueKey(engine::Key::Right); break;
      case 2: engine().QueueKey(engine::Key::Left); break;
      case 10: engine().QueueKey(engine::Key::Up); break;
      default: break;
    }
    Frame();
  }

  size_t Sounds(const std::string& source) { return Count("sound", "\"source\":\"" + source + "\""); }
  size_t Music(const std::string& clip) { return Count("music", "\"clip\":\"" + clip + "\""); }
};

}  // namespace battle_tests
