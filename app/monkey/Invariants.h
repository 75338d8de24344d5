#pragma once
// What must hold after every input of a random session. Checked on the game as it
// stands between two inputs; the two that need input of their own (the way out and
// progress) are probes, in Probes.h.

#include <map>
#include <optional>
#include <string>

#include "app/monkey/SceneView.h"

namespace monkey {

// A broken invariant: its name and what was seen.
struct Finding {
  std::string invariant;
  std::string detail;
};

class Invariants {
 public:
  // At the start of a run: the stored values that the game has not written yet.
  void Begin(platform::headless::Runtime& run);
  std::optional<Finding> Check(platform::headless::Runtime& run, const SceneView& view);

 private:
  std::optional<Finding> CheckTimeScale(platform::headless::Runtime& run, const SceneView& view) const;
  std::optional<Finding> CheckHighestChapter(const SceneView& view);
  std::optional<Finding> CheckPreferences(platform::headless::Runtime& run, const SceneView& view) const;

  int highestChapter_ = 0;  // of the game state, never lower
  std::map<std::string, std::string> storedAtStart_;
};

}  // namespace monkey
