#pragma once
// Plays a score into a stereo buffer. A looping score renders to exactly the length of
// its form: what rings past the end (releases, echoes, the room) is folded back onto
// the start, the way it sounds when the clip repeats, so the loop has no seam.

#include "audiogen/AudioBuffer.h"
#include "audiogen/Score.h"

namespace audiogen {

// The raw mix, before loudness is set.
AudioBuffer mixScore(const Score& score, int rate);

// The finished clip: mixed, brought to the score's loudness without clipping, and
// for a clip that does not loop, trimmed after its ring-out.
AudioBuffer renderScore(const Score& score, int rate);

}  // namespace audiogen
