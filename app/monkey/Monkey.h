#pragma once
// The random player: plays seeded random sessions on the headless runtime, checks
// the invariants after every input and stops at the first broken one with the
// script that replays the run to that point.
//
//   monkey::Monkey player({.seed = 7, .events = 5000});
//   monkey::Report report = player.Run();
//   if (report.broken) std::cout << report.replay;

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/monkey/Invariants.h"
#include "app/monkey/Session.h"

namespace monkey {

struct Options {
  uint64_t seed = 1;
  long events = 1000;
  // Only what a player can do: no scene loads or stage codes.
  bool playerOnly = false;
  // Start from the preferences stored in this folder. The folder is left as it is:
  // the runs save into a copy of it.
  std::optional<std::filesystem::path> prefsDir;
  // The two probes run on a copy of the game after this many inputs, and must be
  // done within probeSeconds (a copy that hangs is killed, and that is a finding).
  long probeEvery = 100;
  int probeSeconds = 120;
};

struct Broken {
  long event = 0;  // the input after which it was seen, counted from 0 over all runs
  Finding finding;
};

struct Report {
  long events = 0;  // inputs played
  long frames = 0;
  int runs = 0;     // the game is started again each time it quits
  std::set<std::string> scenes;  // every scene an input was given in
  std::optional<Broken> broken;
  // A line the driver refused: the player's own fault, which ends the campaign.
  std::string error;
  // The driver script of the run that broke it, up to and including the input
  // (and, for a probe, the probe's own input).
  std::string replay;
};

// A check added by a test on top of the invariants; returns what it found broken.
using ExtraCheck = std::function<std::optional<Finding>(platform::headless::Runtime&)>;
// A probe added by a test: it plays on the forked copy before the two of the game.
using ExtraProbe = std::function<std::optional<Finding>(Session&)>;

class Monkey {
 public:
  explicit Monkey(Options options);
  ~Monkey();

  void AddCheck(ExtraCheck check) { extraChecks_.push_back(std::move(check)); }
  void AddProbe(ExtraProbe probe) { extraProbes_.push_back(std::move(probe)); }
  Report Run();

 private:
  // The set-up of run `run` (counted from 0): each run after a quit may have
  // another language, screen, past, and (without a given folder) sometimes a
  // preference folder whose file is hostile.
  std::vector<std::string> Setup(int run);
  std::optional<Finding> CheckAfterInput(Session& session);
  // Runs the probes in a forked copy; when they fail, `probeLines` is their input.
  std::optional<Finding> Probe(Session& session, std::vector<std::string>& probeLines);
  // The run's script as the driver replays it: the given preference folder, not
  // the copy, and the probe's input last.
  std::string Replay(const std::vector<std::string>& script, const std::vector<std::string>& probeLines) const;

  Options options_;
  std::filesystem::path workDir_;  // the preferences the runs save into
  std::string hostileRecipe_;      // how this run's hostile folder was made, if it has one
  std::string hostileKept_;        // that folder as made, which the replay names
  std::string hostilePlayed_;      // the copy of it the run plays on
  bool keepWorkDir_ = false;       // a replay names a folder in it
  std::vector<ExtraCheck> extraChecks_;
  std::vector<ExtraProbe> extraProbes_;
  Invariants invariants_;
};

}  // namespace monkey
