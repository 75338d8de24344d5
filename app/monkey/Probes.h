#pragma once
// The two invariants that need input of their own. They play on, so the random
// player runs them on a copy of the game (a forked process), and their lines join
// the replay when they fail.
//
// - Progress: a story or battle with no popup up makes progress within a bounded
//   time (a battle by itself, a story when its screen is tapped).
// - Escape: a Back press, or a few, and taps on the main-menu buttons that are
//   shown and not covered always bring the player to the main menu and out of the
//   game, within a bounded number of frames.

#include <optional>

#include "app/monkey/Invariants.h"
#include "app/monkey/Session.h"

namespace monkey {

std::optional<Finding> ProbeProgress(Session& session);
std::optional<Finding> ProbeEscape(Session& session);

}  // namespace monkey
