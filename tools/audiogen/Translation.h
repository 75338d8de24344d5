#pragma once
// How a clip translates to a phone's small speaker, which plays almost nothing
// under a few hundred hertz: a model of that speaker (two 300 Hz high-pass stages)
// and the share of a clip's energy that lies too low for it.

#include "audiogen/AudioBuffer.h"

namespace audiogen {

constexpr double kPhoneSpeakerCutoffHz = 300.0;

// The clip as a phone speaker plays it.
AudioBuffer phoneSpeaker(const AudioBuffer& audio);

// Part of the clip's energy (0 to 1) below `hz`, from its averaged power spectrum.
double energyShareBelow(const AudioBuffer& audio, double hz);

}  // namespace audiogen
