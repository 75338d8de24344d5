/*
 * Looks for states a running game must not reach: time frozen or running at the wrong moment, a
 * highest chapter that falls, and settings outside their ranges. Begin must come before the checks
 * of each new game, since it clears the highest chapter seen and notes the stored settings that
 * later checks compare with. Each check reports at most one finding, the first it meets.
 */
#include "app/monkey/Invariants.h"

#include <cmath>
#include <limits>

#include "game/state/Singleton.h"

namespace monkey {

namespace {

// The persisted numbers and the values they may take; the bools cannot leave theirs.
struct Range {
  const char* key;
  bool isFloat;
  double low, high;
};
// CheckPreferences pairs these rows by position with the values the game state holds, so a row
// added or moved here must be matched there.
constexpr Range kRanges[] = {
    {game::Singleton::kSoundVolume, true, 0, 1},
    {game::Singleton::kMusicVolume, true, 0, 1},
    {game::Singleton::kMode, false, 0, 2},
    {game::Singleton::kMaxChapter, false, 0, 19},
};

// The fallbacks lie outside every range above, so a value that comes back as one is reported and
// cannot pass for a valid 0.
double Stored(const engine::Preferences& prefs, const Range& range) {
  if (range.isFloat) return prefs.GetFloat(range.key, std::numeric_limits<float>::quiet_NaN());
  return prefs.GetInt(range.key, std::numeric_limits<int>::min());
}

std::string Text(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

bool Within(double value, const Range& range) { return std::isfinite(value) && value >= range.low && value <= range.high; }

std::optional<Finding> OutOfRange(const char* where, const Range& range, double value) {
  return Finding{"preference in range", std::string(where) + " " + range.key + " is " + Text(value) + ", outside " +
                                            Text(range.low) + " to " + Text(range.high)};
}

}  // namespace

void Invariants::Begin(platform::headless::Runtime& run) {
  highestChapter_ = 0;
  storedAtStart_.clear();
  const engine::Preferences& prefs = run.engine().prefs();
  // A key absent now gets no entry, so whatever is stored under it later must be in range.
  for (const Range& range : kRanges)
    if (prefs.Has(range.key)) storedAtStart_[range.key] = Text(Stored(prefs, range));
}

std::optional<Finding> Invariants::Check(platform::headless::Runtime& run, const SceneView& view) {
  if (auto found = CheckTimeScale(run, view)) return found;
  if (auto found = CheckHighestChapter(view)) return found;
  return CheckPreferences(run, view);
}

std::optional<Finding> Invariants::CheckTimeScale(platform::headless::Runtime& run, const SceneView& view) const {
  const float scale = run.engine().timeScale();
  // Any popup excuses a stopped clock, in any kind of scene; the reverse rule below holds only for
  // stories and battles.
  if (scale == 0 && view.popups.empty())
    return Finding{"time scale", "the time scale is 0 in " + view.scene + " with no popup shown"};
  // The popups that freeze a story or a battle hold it frozen until their close
  // animation ends, which also hides them.
  const bool freezes = view.kind == SceneKind::Story || view.kind == SceneKind::Battle;
  if (freezes && view.FreezingPopupShown() && scale != 0)
    return Finding{"time scale", "time runs in " + view.scene + " under a shown settings, tutorial or review popup"};
  return std::nullopt;
}

std::optional<Finding> Invariants::CheckHighestChapter(const SceneView& view) {
  if (!view.state) return std::nullopt;
  const int chapter = view.state->iMaxChapter;
  // Staying level is fine. After 5, a 4 is a finding and the mark stays at 5, so the next check
  // reports it again.
  if (chapter < highestChapter_)
    return Finding{"highest chapter", "the highest chapter went down from " + std::to_string(highestChapter_) +
                                          " to " + std::to_string(chapter) + " in " + view.scene};
  highestChapter_ = chapter;
  return std::nullopt;
}

std::optional<Finding> Invariants::CheckPreferences(platform::headless::Runtime& run, const SceneView& view) const {
  if (view.state) {
    const game::Singleton& s = *view.state;
    const double held[] = {s.fSoundVolume, s.fMusicVolume, double(s.iMode), double(s.iMaxChapter)};
    for (size_t i = 0; i < std::size(kRanges); ++i)
      if (!Within(held[i], kRanges[i])) return OutOfRange("the game state's", kRanges[i], held[i]);
  }
  // A stored value the game has written since the start must be in range too; one
  // that came in damaged from the file and was never written is the file's.
  const engine::Preferences& prefs = run.engine().prefs();
  for (const Range& range : kRanges) {
    if (!prefs.Has(range.key)) continue;
    const double value = Stored(prefs, range);
    const auto start = storedAtStart_.find(range.key);
    // Compared as text, so that a stored NaN still equals itself. A volume of 7 from the file is
    // passed over while it stays 7; once it changes to 8 it is reported.
    if (start != storedAtStart_.end() && start->second == Text(value)) continue;
    if (!Within(value, range)) return OutOfRange("the stored", range, value);
  }
  return std::nullopt;
}

}  // namespace monkey
