#pragma once
// Reads the text score format of assets/music (described in docs/audio.md).

#include <string_view>

#include "audiogen/Score.h"

namespace audiogen {

// Throws ParseError naming the offending line.
Score parseScore(std::string_view text);

}  // namespace audiogen
