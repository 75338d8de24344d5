#pragma once
// Synthesised drums: a pitched body with a falling pitch, filtered noise, a metallic
// cluster of square waves and a click, mixed in proportions per drum.

#include <cstdint>
#include <optional>
#include <vector>

namespace audiogen {

enum class DrumKind {
  Kick, Snare, Clap, ClosedHat, OpenHat, Crash, Ride, LowTom, MidTom, HighTom, Shaker, Rim, Concert,
};

// The grid letter of each drum: k s p h o c r l m t x i b. Uppercase is an accent.
std::optional<DrumKind> drumForLetter(char letter);

// Pan position of the drum in the kit, as a drummer's kit sits before the listener.
double drumPan(DrumKind kind);

// Renders one hit into `out` (mono, replaced). `tune` scales every pitch.
void renderDrum(DrumKind kind, double tune, int rate, std::uint32_t seed, std::vector<float>& out);

}  // namespace audiogen
