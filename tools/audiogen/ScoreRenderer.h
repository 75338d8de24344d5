#pragma once
// Plays a score into a stereo buffer. A looping score renders to exactly the length of
// its form: what rings past the end (releases, echoes, the room) is folded back onto
// the start, the way it sounds when the clip repeats, so the loop has no seam.

#include "audiogen/AudioBuffer.h"
#include "audiogen/Score.h"

namespace audiogen {

// The raw mix, before loudness is set; a clip that does not loop is trimmed after
// its ring-out.
AudioBuffer mixScore(const Score& score, int rate);

// The finished clip: the mix brought to the loudness of all music under the
// true-peak ceiling.
AudioBuffer renderScore(const Score& score, int rate);

}  // namespace audiogen
