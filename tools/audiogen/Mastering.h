#pragma once
// Final level of a clip. Every track is brought to one integrated loudness, so
// nothing jumps at a scene change; every effect is placed by its loudest 400 ms
// against that music; a true-peak limiter keeps every clip under one ceiling.

#include "audiogen/AudioBuffer.h"

namespace audiogen {

// Loudness of every track: about what phone games and streaming play at, loud
// enough for a small speaker, with room for the effects above it.
constexpr double kMusicLufs = -16.0;

// No clip's true peak may pass this (headroom for a phone's resampler and codec).
constexpr double kCeilingDbTp = -1.0;

// Where the limiter holds the peaks: a little under the ceiling, since its gain
// curve and lossy coding each add a little between the samples.
constexpr double kLimiterCeilingDb = kCeilingDbTp - 0.5;

double dbToGain(double db);
double gainToDb(double gain);

// Brings a track to kMusicLufs integrated loudness under the true-peak ceiling. A
// looping track is limited as the circle it plays, so the gain at its end runs
// into the gain at its start.
void masterTrack(AudioBuffer& audio, bool loop, double limiterCeilingDb = kLimiterCeilingDb,
                 double boostLu = 0.0);

// Brings an effect's loudest 400 ms to `levelLu` above the music (below it when
// negative), under the true-peak ceiling.
void masterEffect(AudioBuffer& audio, double levelLu, double limiterCeilingDb = kLimiterCeilingDb);

// Look-ahead limiter on the four-times oversampled waveform: the gain falls smoothly
// in the 1.5 ms before a peak that would pass `ceilingDb` and recovers over 80 ms.
void limitTruePeak(AudioBuffer& audio, double ceilingDb, bool loop);

// Cuts a clip that does not loop once it has fallen `belowPeakDb` under its peak,
// fading the last moment to silence.
void trimRingOut(AudioBuffer& audio, double belowPeakDb = 60.0);

struct ClipStats {
  double seconds = 0.0;
  double peakDb = -200.0;
  double rmsDb = -200.0;
  // Step from the last sample to the first, in units of the clip's own 99th
  // percentile sample-to-sample step: about 1 or below means no audible seam.
  double seam = 0.0;
};

ClipStats measure(const AudioBuffer& audio);

}  // namespace audiogen
