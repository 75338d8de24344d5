#pragma once
// Loudness as a listener hears it, after the broadcast loudness recommendation
// (ITU-R BS.1770): K-weighting (a high shelf for the head, a high-pass for the low
// end we hardly hear), mean square per channel, 400 ms blocks overlapping by 75 %,
// an absolute gate at -70 LUFS and a relative one 10 LU under the ungated level.
// The true peak is the highest point of the waveform between the samples, found by
// four-times oversampling: what a converter or a resampler will really produce.

#include <vector>

#include "audiogen/AudioBuffer.h"

namespace audiogen {

// Level below any real signal; what the meters report for silence.
constexpr double kSilenceLufs = -200.0;

// Integrated loudness of the whole clip in LUFS (gated). A clip shorter than one
// 400 ms block is measured as one block padded with silence.
double integratedLoudness(const AudioBuffer& audio);

// Loudness of the clip's loudest 400 ms window (momentary loudness, ungated), with
// silence before and after, so a 50 ms click counts its whole energy once.
double maxMomentaryLoudness(const AudioBuffer& audio);

// Per frame, the highest absolute value of the four-times oversampled waveform over
// all channels between this sample and the next.
std::vector<float> truePeakEnvelope(const AudioBuffer& audio);

// Highest true peak of the clip in dBTP.
double truePeakDb(const AudioBuffer& audio);

}  // namespace audiogen
