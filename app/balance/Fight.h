#pragma once
// One fight of the balance simulation: a fresh headless game with its own seed,
// brought into a battle by the driver's own commands, then played frame by frame by
// a player who sees only the screen's cue and presses keys through the engine's
// input as the driver's `key` does. Every fight is kept as a driver script that
// replays it exactly.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/balance/Players.h"

namespace driver {
class Driver;
}
namespace game {
class GameController;
}

namespace balance {

struct FightSetup {
  int battle = 1;
  int mode = 1;
  PlayerSpec player;
  uint64_t seed = 1;
  double capSeconds = 600;   // a fight still going after this long is a timeout
  bool untilButtons = false; // play on past the result until its buttons show (for pictures)
};

struct FightResult {
  std::string result;        // "win", "loss" or "timeout"
  double seconds = 0;        // from the start sign's end to the result
  int hp = 0, hpMax = 0, enemyHp = 0, enemyHpMax = 0;
  int strikesTaken = 0;      // enemy strikes that landed on the princess
  int guards = 0;            // strikes guarded in time
  int counters = 0;          // counter uppercuts thrown in the window
  int countersLanded = 0;
  int punches = 0;           // punches that landed on the princess's turn
};

class Fight {
 public:
  explicit Fight(FightSetup setup);

  // Plays the fight to its end (or to the cap); a script the driver refused
  // (which would be a fault of this tool) gives an empty result.
  FightResult Play();

  // The driver script of the fight as played: set-up, keys and frames, then `dump`.
  // With `moments`, a comment line "# moment NAME" follows the frame where each
  // moment was first drawn.
  std::string Script(bool moments = false) const;

  // The set-up lines every fight starts with (also what a replay needs).
  static std::vector<std::string> SetupLines(int battle, int mode, uint64_t seed);
  // Plays set-up lines on `driver` into their battle: its controller, or null when
  // the driver refused them or no battle came.
  static game::GameController* Enter(driver::Driver& driver, const std::vector<std::string>& setup);

 private:
  void Record(std::string line);
  // One frame of the fight: a `key` line when a key went in, else one more frame.
  void RecordFrame(std::optional<engine::Key> key);
  void Mark(const char* moment);

  FightSetup setup_;
  std::vector<std::string> lines_;
  int pendingFrames_ = 0;
  std::vector<std::string> marked_;
};

// The seed of a player's own draws, apart from the game's.
uint64_t PlayerSeed(uint64_t seed);

}  // namespace balance
