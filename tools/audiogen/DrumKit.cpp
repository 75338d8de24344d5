/*
 * Renders one drum hit by summing up to four parts sample by sample: a falling sine, filtered
 * noise, a cluster of square waves and a noise click. The proportions come from one table row per
 * drum, which is also where the lookups by letter and the pan positions come from. Each part has
 * its own level that shrinks by a constant factor per sample, and a part whose gain is 0 is
 * skipped. One seeded noise generator feeds the start phases, the noise and the click, so adding
 * or moving a draw changes the samples that follow.
 */
#include "audiogen/DrumKit.h"

#include <array>
#include <cctype>
#include <cmath>

#include "audiogen/NoiseSource.h"
#include "audiogen/Oscillator.h"
#include "audiogen/SvfFilter.h"

namespace audiogen {

namespace {

using Mode = SvfFilter::Mode;

// Every drum is the same four parts in other proportions. Decays are the seconds in
// which a part falls by 60 dB.
struct DrumRow {
  // Lowercase and unique: drumForLetter lowers its input before comparing, and the first match
  // wins.
  char letter;
  DrumKind kind;
  // Only drumPan reads this; renderDrum writes mono and leaves the placing to its caller.
  double pan;
  // Seconds rendered. In the table below it is longer than every decay of a part that sounds, so a
  // hit has died away before it is cut.
  double length;
  // body: a sine falling from toneStart to toneEnd, plus an optional partial above it
  double toneStart, toneEnd, toneSweep, toneDecay, toneGain, overtone;
  // noise through one filter, optionally as several quick bursts (hand claps)
  double noiseDecay, noiseGain, noiseCutoff, noiseQ;
  Mode noiseMode;
  // 1 means a single burst that falls at noiseDecay from the start.
  int bursts;
  // six detuned squares high-passed: cymbals and hats
  double metalDecay, metalGain, metalCutoff;
  // Level of an unfiltered noise tick that ramps to nothing over the first 4 ms.
  double clickGain;
};

// A part with gain 0 never runs, so its other columns have no effect on the sound. The kick stays
// first because rowFor falls back on it.
constexpr DrumRow kDrums[] = {
    // l  kind                 pan    len    tone: start  end    sweep  decay gain  over   noise: decay gain  cutoff  q    mode            bursts  metal: decay gain cutoff  click
    {'k', DrumKind::Kick,      0.00,  0.55,  165, 48, 0.035, 0.50, 1.00, 0.0,   0.020, 0.25, 2500, 0.7, Mode::Lowpass,  1,   0.0,  0.0,  0,      0.35},
    {'s', DrumKind::Snare,     0.05,  0.40,  215, 180, 0.02, 0.14, 0.55, 1.62,  0.260, 0.75, 2600, 0.6, Mode::Bandpass, 1,   0.0,  0.0,  0,      0.15},
    {'p', DrumKind::Clap,      0.10,  0.40,  0,   0,   0.01, 0.01, 0.00, 0.0,   0.220, 0.95, 1300, 1.4, Mode::Bandpass, 4,   0.0,  0.0,  0,      0.00},
    {'h', DrumKind::ClosedHat, 0.30,  0.10,  0,   0,   0.01, 0.01, 0.00, 0.0,   0.050, 0.30, 8500, 0.8, Mode::Highpass, 1,   0.06, 0.45, 7000,   0.00},
    {'o', DrumKind::OpenHat,   0.30,  0.55,  0,   0,   0.01, 0.01, 0.00, 0.0,   0.380, 0.30, 8000, 0.8, Mode::Highpass, 1,   0.45, 0.45, 6500,   0.00},
    {'c', DrumKind::Crash,    -0.35,  2.20,  0,   0,   0.01, 0.01, 0.00, 0.0,   1.900, 0.55, 4500, 0.6, Mode::Highpass, 1,   1.40, 0.35, 4000,   0.05},
    {'r', DrumKind::Ride,      0.40,  1.20,  0,   0,   0.01, 0.01, 0.00, 0.0,   0.500, 0.12, 9000, 0.8, Mode::Highpass, 1,   1.00, 0.45, 3500,   0.10},
    {'l', DrumKind::LowTom,   -0.25,  0.60,  115, 82,  0.05, 0.50, 0.95, 0.0,   0.080, 0.15, 900,  0.7, Mode::Lowpass,  1,   0.0,  0.0,  0,      0.10},
    {'m', DrumKind::MidTom,   -0.05,  0.50,  165, 118, 0.05, 0.42, 0.90, 0.0,   0.070, 0.15, 1200, 0.7, Mode::Lowpass,  1,   0.0,  0.0,  0,      0.10},
    {'t', DrumKind::HighTom,   0.15,  0.45,  225, 165, 0.04, 0.35, 0.85, 0.0,   0.060, 0.15, 1500, 0.7, Mode::Lowpass,  1,   0.0,  0.0,  0,      0.10},
    {'x', DrumKind::Shaker,    0.45,  0.12,  0,   0,   0.01, 0.01, 0.00, 0.0,   0.070, 0.55, 7000, 1.2, Mode::Bandpass, 1,   0.0,  0.0,  0,      0.00},
    {'i', DrumKind::Rim,      -0.10,  0.08,  1750, 1650, 0.01, 0.03, 0.45, 0.0, 0.020, 0.35, 3200, 1.5, Mode::Bandpass, 1,   0.0,  0.0,  0,      0.20},
    {'b', DrumKind::Concert,   0.00,  1.60,  68,  50,  0.06, 1.40, 1.00, 1.5,   0.250, 0.20, 280,  0.7, Mode::Lowpass,  1,   0.0,  0.0,  0,      0.05},
};

// The six square oscillators of a classic drum machine's cymbal circuit.
constexpr std::array<double, 6> kMetalHz = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};

const DrumRow& rowFor(DrumKind kind) {
  for (const DrumRow& row : kDrums) {
    if (row.kind == kind) return row;
  }
  return kDrums[0];
}

}  // namespace

// The case is dropped here, so a caller that wants the accent must look at the letter itself. The
// cast to unsigned char is needed because tolower is undefined for negative values other than EOF.
std::optional<DrumKind> drumForLetter(char letter) {
  char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (const DrumRow& row : kDrums) {
    if (row.letter == lower) return row.kind;
  }
  return std::nullopt;
}

double drumPan(DrumKind kind) { return rowFor(kind).pan; }

// The same length, in frames, applies at every tune: a kick of 0.55 s at 48000 Hz gives 26400
// samples. `tune` moves the tone, the noise cutoff and the metal squares, but not the high-pass
// over the metal.
void renderDrum(DrumKind kind, double tune, int rate, std::uint32_t seed, std::vector<float>& out) {
  const DrumRow& d = rowFor(kind);
  const SineTable& sine = SineTable::get();
  std::size_t frames = static_cast<std::size_t>(d.length * rate);
  out.assign(frames, 0.0f);
  NoiseSource noise(seed);
  SvfFilter noiseFilter;
  noiseFilter.set(d.noiseCutoff * tune, d.noiseQ, rate);
  SvfFilter metalHigh1, metalHigh2;
  metalHigh1.set(d.metalCutoff, 0.7, rate);
  metalHigh2.set(d.metalCutoff, 0.7, rate);
  std::array<double, 6> metalPhase{};
  // Random start phases keep the six squares from all switching together at the first sample.
  for (std::size_t m = 0; m < metalPhase.size(); ++m) metalPhase[m] = noise.unit();
  double tonePhase = 0.0, overPhase = 0.0;
  const double burstGap = 0.011;
  const std::size_t fadeFrames = static_cast<std::size_t>(0.004 * rate) + 1;
  // Exponential falls stepped by a constant factor per sample.
  auto factor = [&](double decay) { return decay <= 0.0 ? 0.0 : std::exp(-6.9 / (decay * rate)); };
  const double toneFactor = factor(d.toneDecay), noiseFactor = factor(d.noiseDecay), metalFactor = factor(d.metalDecay);
  // Here the time is the fall to 1/e, not to -60 dB. The kick, going from 165 to 48 Hz with 0.035
  // s, is at about 48 + 117 * 0.37 = 91 Hz after 35 ms.
  const double sweepFactor = std::exp(-1.0 / (d.toneSweep * rate));
  const double burstFactor = factor(0.03);
  double toneEnv = 1.0, noiseEnv = 1.0, metalEnv = 1.0, sweep = 1.0;
  int burst = 0;

  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / rate;
    double value = 0.0;
    if (d.toneGain > 0.0) {
      double f = (d.toneEnd + (d.toneStart - d.toneEnd) * sweep) * tune;
      sweep *= sweepFactor;
      tonePhase += f / rate;
      overPhase += f * d.overtone / rate;
      double body = sine.at(tonePhase);
      if (d.overtone > 0.0) body = 0.7 * body + 0.3 * sine.at(overPhase);
      value += d.toneGain * body * toneEnv;
      toneEnv *= toneFactor;
    }
    if (d.noiseGain > 0.0) {
      // A clap is a few hands a few milliseconds apart, then the room.
      if (d.bursts > 1 && burst < d.bursts - 1 && t >= (burst + 1) * burstGap) {
        // With 4 bursts the level jumps back to 1 at 11, 22 and 33 ms. The first three fall at the
        // quick burstFactor, and only the last rings out at the row's own noiseDecay.
        ++burst;
        noiseEnv = 1.0;
      }
      value += d.noiseGain * noiseEnv * noiseFilter.process(noise.next(), d.noiseMode);
      noiseEnv *= d.bursts > 1 && burst < d.bursts - 1 ? burstFactor : noiseFactor;
    }
    if (d.metalGain > 0.0) {
      double metal = 0.0;
      for (std::size_t m = 0; m < kMetalHz.size(); ++m) {
        metalPhase[m] += kMetalHz[m] * tune / rate;
        // The square is read off as phase < 0.5, so this phase has to be wrapped into 0..1.
        metalPhase[m] -= std::floor(metalPhase[m]);
        metal += metalPhase[m] < 0.5 ? 1.0 : -1.0;
      }
      // Two high-pass filters in series double the slope, leaving less of the squares' low
      // fundamentals.
      float high = metalHigh2.process(metalHigh1.process(static_cast<float>(metal / 6.0), Mode::Highpass), Mode::Highpass);
      value += d.metalGain * metalEnv * high;
      metalEnv *= metalFactor;
    }
    if (d.clickGain > 0.0 && t < 0.004) value += d.clickGain * noise.next() * (1.0 - t / 0.004);
    // The last 4 ms ramp down in a straight line so the end does not click: at 48000 Hz fadeFrames
    // is 193, and the gain runs from 193/193 to 1/193.
    if (i + fadeFrames >= frames) value *= static_cast<double>(frames - i) / static_cast<double>(fadeFrames);
    out[i] = static_cast<float>(value);
  }
}

}  // namespace audiogen
