#pragma once
// Final level of a clip: loudness targets, a soft ceiling that no sample can pass,
// trimming of a ring-out, and the numbers the build prints for every clip.

#include "audiogen/AudioBuffer.h"

namespace audiogen {

// Leaves headroom for the small overshoots of lossy encoding.
constexpr double kCeilingDb = -1.0;

double dbToGain(double db);
double gainToDb(double gain);

// Bends samples above 70% of the ceiling smoothly towards it; never reaches it.
float softLimit(float x, float ceiling);

// Scales the clip to an RMS of `targetRmsDb`, as far as its peaks allow a gentle soft
// limit to hold them under `ceilingDb`, then applies that limit.
void setLoudness(AudioBuffer& audio, double targetRmsDb, double ceilingDb);

// Scales the clip so its highest sample sits at `peakDb` (short effects).
void setPeak(AudioBuffer& audio, double peakDb);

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
