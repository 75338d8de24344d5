#pragma once
// The players of the balance simulation. Each sees one thing per frame, the cue the
// battle screen shows (game::VisibleCue), and answers with the key it presses at the
// start of the next frame, if any. Their own random draws come from a generator of
// their own, never from the game's, so that the keys alone replay a fight.

#include <memory>
#include <optional>
#include <string>

#include "engine/Input.h"
#include "engine/Random.h"
#include "game/battle/VisibleCue.h"

namespace balance {

// Who plays: a model player of some skill or one of the degenerate players.
struct PlayerSpec {
  enum Kind { Model, Nothing, Hold, Mash, Random, GuardOnly };
  Kind kind = Model;
  double reactionMs = 400;  // mean reaction time of the model (and of the guard-only player)
  double errorRate = 0.05;  // chance of pressing a wrong button
  double spread = 0.2;      // standard deviation of the reaction, as a share of the mean

  // "model", "nothing", "hold", "mash", "random", "guard".
  std::string Name() const;
  // A name of Name(); false when there is none.
  static bool KindFromName(const std::string& name, Kind& kind);
  // Whether reaction and error mean anything for this kind.
  bool Skilled() const { return kind == Model || kind == GuardOnly; }
};

struct Sight {
  int frame = 0;   // frames since the battle scene loaded
  game::Cue cue = game::Cue::Nothing;
};

class Player {
 public:
  virtual ~Player() = default;
  // What the player sees in this frame; the key it presses in the next one.
  virtual std::optional<engine::Key> See(const Sight& sight) = 0;
};

// A player of that spec, its own draws seeded with `seed`; `frameSeconds` is the
// length of a frame (reaction times are counted in frames).
std::unique_ptr<Player> MakePlayer(const PlayerSpec& spec, uint64_t seed, float frameSeconds);

// A draw from the normal law of that mean and deviation, by Box-Muller over the
// engine's own uniform draws (the same on every standard library).
double NormalDraw(engine::Random& random, double mean, double deviation);

}  // namespace balance
