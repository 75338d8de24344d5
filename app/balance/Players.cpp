#include "app/balance/Players.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace balance {

using engine::Key;
using game::Cue;

namespace {

constexpr double kShortestReactionMs = 100;
// A cue must have been on the screen this many frames before it is noticed.
constexpr int kFramesToNotice = 3;
constexpr double kMashesPerSecond = 10;
constexpr double kRandomPressesPerSecond = 2.5;
constexpr std::array<Key, 3> kButtons = {Key::Right, Key::Left, Key::Up};

// Evenly in (0, 1): neither end, so that the logarithm of Box-Muller is finite.
double Uniform(engine::Random& random) {
  constexpr int kSteps = 1 << 24;
  return (random.Range(0, kSteps) + 0.5) / kSteps;
}

bool Chance(engine::Random& random, double p) { return Uniform(random) < p; }

Key AnyButton(engine::Random& random) { return kButtons[static_cast<size_t>(random.Range(0, 3))]; }

// The frame the fight's first input can reach: the start sign has gone.
bool FightOn(Cue cue) { return cue != Cue::StartSign; }

// A person of some reaction time and accuracy: notices a cue once it has been drawn
// for three frames, answers it after a reaction time counted from the cue's first
// frame (or from the end of the previous answer, if that came later), one answer at
// a time, and now and then presses a wrong button.
class ModelPlayer : public Player {
 public:
  ModelPlayer(const PlayerSpec& spec, uint64_t seed, float frameSeconds, bool attacks)
      : spec_(spec), random_(seed), frameMs_(1000.0 * frameSeconds), attacks_(attacks) {}

  std::optional<Key> See(const Sight& sight) override {
    if (sight.cue != cue_) {
      cue_ = sight.cue;
      onset_ = sight.frame;
    }
    if (!pending_) Notice(sight.frame);
    if (pending_ && pressAt_ == sight.frame + 1) {
      pending_ = false;
      freeFrom_ = pressAt_;
      return key_;
    }
    return std::nullopt;
  }

 private:
  // The right answer to a cue, if the player answers it at all.
  std::optional<Key> Answer(Cue cue) {
    switch (cue) {
      case Cue::StrikeFromRight: return Key::Right;
      case Cue::StrikeFromLeft: return Key::Left;
      case Cue::CounterPrompt: if (attacks_) return Key::Up; break;
      case Cue::EnemyGuardsRight: if (attacks_) return Key::Left; break;
      case Cue::EnemyGuardsLeft: if (attacks_) return Key::Right; break;
      case Cue::EnemyOpen: if (attacks_) return random_.Range(0, 2) == 0 ? Key::Right : Key::Left; break;
      default: break;
    }
    return std::nullopt;
  }

  void Notice(int frame) {
    if (answered_ == onset_ || frame - onset_ + 1 < kFramesToNotice) return;
    const std::optional<Key> answer = Answer(cue_);
    if (!answer) return;
    answered_ = onset_;
    const double reaction = std::max(kShortestReactionMs, NormalDraw(random_, spec_.reactionMs, spec_.spread * spec_.reactionMs));
    // The press reaches the first frame at least the reaction time after the start.
    const int frames = static_cast<int>(std::ceil(reaction / frameMs_ - 1e-9));
    pressAt_ = std::max(std::max(onset_, freeFrom_) + frames, frame + 1);
    key_ = *answer;
    if (Chance(random_, spec_.errorRate)) {
      // One of the two other buttons.
      std::array<Key, 2> others{};
      size_t n = 0;
      for (Key button : kButtons)
        if (button != *answer) others[n++] = button;
      key_ = others[static_cast<size_t>(random_.Range(0, 2))];
    }
    pending_ = true;
  }

  PlayerSpec spec_;
  engine::Random random_;
  double frameMs_;
  bool attacks_;
  Cue cue_ = Cue::StartSign;
  int onset_ = 0;
  int answered_ = -1;   // the onset of the cue last answered
  int freeFrom_ = 0;
  bool pending_ = false;
  int pressAt_ = 0;
  Key key_ = Key::Right;
};

class NothingPlayer : public Player {
 public:
  std::optional<Key> See(const Sight&) override { return std::nullopt; }
};

// Puts a finger on Right as the fight begins and keeps it there: the game reads a
// button when it goes down (the desktop and the browser drop a held key's repeats,
// and a tapped button clicks on release), so the hold is one press.
class HoldPlayer : public Player {
 public:
  std::optional<Key> See(const Sight& sight) override {
    if (held_ || !FightOn(sight.cue)) return std::nullopt;
    held_ = true;
    return Key::Right;
  }

 private:
  bool held_ = false;
};

// Right, Left, Up, Right, ... ten presses a second from the start of the fight.
class MashPlayer : public Player {
 public:
  explicit MashPlayer(float frameSeconds)
      : period_(std::max(1, static_cast<int>(std::lround(1.0 / (kMashesPerSecond * frameSeconds))))) {}
  std::optional<Key> See(const Sight& sight) override {
    if (!FightOn(sight.cue)) return std::nullopt;
    if (since_++ % period_ != 0) return std::nullopt;
    return kButtons[static_cast<size_t>(presses_++) % kButtons.size()];
  }

 private:
  int period_;
  int since_ = 0;
  int presses_ = 0;
};

// Any button at any moment, two and a half presses a second on average.
class RandomPlayer : public Player {
 public:
  RandomPlayer(uint64_t seed, float frameSeconds) : random_(seed), chance_(kRandomPressesPerSecond * frameSeconds) {}
  std::optional<Key> See(const Sight& sight) override {
    if (!FightOn(sight.cue) || !Chance(random_, chance_)) return std::nullopt;
    return AnyButton(random_);
  }

 private:
  engine::Random random_;
  double chance_;
};

}  // namespace

std::string PlayerSpec::Name() const {
  switch (kind) {
    case Model: return "model";
    case Nothing: return "nothing";
    case Hold: return "hold";
    case Mash: return "mash";
    case Random: return "random";
    case GuardOnly: return "guard";
  }
  return "?";
}

bool PlayerSpec::KindFromName(const std::string& name, Kind& kind) {
  for (Kind k : {Model, Nothing, Hold, Mash, Random, GuardOnly}) {
    if (PlayerSpec{.kind = k}.Name() == name) {
      kind = k;
      return true;
    }
  }
  return false;
}

std::unique_ptr<Player> MakePlayer(const PlayerSpec& spec, uint64_t seed, float frameSeconds) {
  switch (spec.kind) {
    case PlayerSpec::Model: return std::make_unique<ModelPlayer>(spec, seed, frameSeconds, true);
    case PlayerSpec::GuardOnly: return std::make_unique<ModelPlayer>(spec, seed, frameSeconds, false);
    case PlayerSpec::Nothing: return std::make_unique<NothingPlayer>();
    case PlayerSpec::Hold: return std::make_unique<HoldPlayer>();
    case PlayerSpec::Mash: return std::make_unique<MashPlayer>(frameSeconds);
    case PlayerSpec::Random: return std::make_unique<RandomPlayer>(seed, frameSeconds);
  }
  return std::make_unique<NothingPlayer>();
}

double NormalDraw(engine::Random& random, double mean, double deviation) {
  constexpr double kTwoPi = 6.283185307179586;
  const double u1 = Uniform(random);
  const double u2 = Uniform(random);
  return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(kTwoPi * u2);
}

}  // namespace balance
