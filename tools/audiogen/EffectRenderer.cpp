/*
 * Renders an Effect to a mono clip. Every repeat of every layer is a strike, added into one buffer
 * that grows to hold it; the mix then passes through the reverb, the length limit, the trim and
 * the drive, in that order. Randomness comes from generators seeded by the layer and the repeat,
 * so one layer's draws do not disturb another's. Only renderEffect sets the level, as the last
 * step.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "audiogen/Effect.h"
#include "audiogen/Mastering.h"
#include "audiogen/NoiseSource.h"
#include "audiogen/Oscillator.h"
#include "audiogen/Reverb.h"
#include "audiogen/SvfFilter.h"

namespace audiogen {

namespace {

using Source = EffectLayer::Source;
using FilterKind = EffectLayer::FilterKind;

// Inharmonic square cluster: harsh, clanging metal (frequency ratios to `freq`).
constexpr std::array<double, 6> kMetalRatio = {1.0, 1.483, 1.932, 2.546, 2.63, 3.897};
// Partials of a struck plate, each ringing shorter than the one below it.
constexpr std::array<double, 6> kBellRatio = {1.0, 2.32, 4.25, 5.63, 6.87, 8.2};
constexpr std::array<double, 6> kBellGain = {1.0, 0.6, 0.45, 0.3, 0.22, 0.15};
// Shares of the layer's decay: at 1 s the top partial has fallen 60 dB after 0.22 s. The layer's
// envelope multiplies on top of this.
constexpr std::array<double, 6> kBellDecay = {1.0, 0.75, 0.5, 0.4, 0.3, 0.22};

// `u` runs from 0 to 1. Halfway from 400 to 100 Hz the exponential sweep is at 200 Hz, an octave
// from both ends, and the linear one at 250.
double sweepValue(std::pair<double, double> range, double u, bool linear) {
  if (linear) return range.first + (range.second - range.first) * u;
  return range.first * std::pow(range.second / range.first, u);
}

// None also lands on Lowpass, which does no harm since renderStrike skips the filter for it.
SvfFilter::Mode modeOf(FilterKind kind) {
  switch (kind) {
    case FilterKind::Highpass: return SvfFilter::Mode::Highpass;
    case FilterKind::Bandpass: return SvfFilter::Mode::Bandpass;
    default: return SvfFilter::Mode::Lowpass;
  }
}

// Adds to what `out` already holds, so strikes may overlap. startSeconds must not be negative, as
// it is cast to an unsigned index.
void renderStrike(const EffectLayer& layer, double startSeconds, double pitch, double gain, int rate,
                  std::uint32_t seed, std::vector<float>& out) {
  const SineTable& sine = SineTable::get();
  NoiseSource noise(seed);
  const double length = layer.attack + layer.hold + layer.decay;
  const double sweepTime = layer.sweep > 0.0 ? layer.sweep : length;
  const std::size_t start = static_cast<std::size_t>(startSeconds * rate);
  const std::size_t frames = static_cast<std::size_t>(length * rate);
  if (start + frames > out.size()) out.resize(start + frames, 0.0f);
  SvfFilter filter;
  const bool filtered = layer.filter != FilterKind::None;
  const SvfFilter::Mode mode = modeOf(layer.filter);
  std::array<double, 6> phases{};
  // Drawn for every source, though only Metal and Bell use them, so noise and crackle start at the
  // seventh draw.
  for (double& ph : phases) ph = noise.unit();
  double phase = 0.0, modPhase = 0.0, grain = 0.0;
  // A tenth of the strike, at most 20 ms: 0.1 s fades over 10 ms, 1 s over 20 ms.
  const double fade = std::min(0.1 * length, 0.02);
  // Chance per sample: 200 grains a second at 48000 Hz is one sample in 240.
  const double grainChance = layer.density / rate;
  const double grainFall = std::exp(-1.0 / (0.0008 * rate));
  // Scales the curve so that an input of 1 still comes out as 1. Without drive it must not be
  // computed, since tanh(0) is 0.
  const double driveNorm = layer.drive > 0.0 ? 1.0 / std::tanh(layer.drive) : 1.0;

  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = std::min(1.0, t / sweepTime);
    // The filter is retuned every 16 samples. Frame 0 passes the test, so it is set before its
    // first use, and the cutoff shifts with the strike's pitch.
    if (filtered && (i & 15) == 0) filter.set(sweepValue(layer.cutoff, u, layer.linear) * pitch, layer.q, rate);
    double f = sweepValue(layer.freq, u, layer.linear) * pitch;
    if (layer.vibratoDepth > 0.0) f *= std::exp2(layer.vibratoDepth / 12.0 * sine.at(layer.vibratoRate * t));
    const double dt = f / rate;
    double v = 0.0;
    switch (layer.source) {
      case Source::Sine: v = sine.at(phase); break;
      case Source::Triangle: v = triangleWave(phase); break;
      case Source::Saw: v = sawWave(phase, dt); break;
      case Source::Square: v = pulseWave(phase, dt, 0.5); break;
      case Source::Noise: v = noise.next(); break;
      case Source::Metal:
        for (std::size_t k = 0; k < kMetalRatio.size(); ++k) {
          phases[k] += dt * kMetalRatio[k];
          phases[k] -= std::floor(phases[k]);
          v += (phases[k] < 0.5 ? 1.0 : -1.0) / 6.0;
        }
        break;
      case Source::Bell:
        for (std::size_t k = 0; k < kBellRatio.size(); ++k) {
          // Partials near half the sample rate would fold back as false tones. The ratios rise, so
          // the first one too high ends the loop: at 48000 Hz the limit is 21600, and a 3000 Hz
          // bell loses only its 8.2 partial.
          if (f * kBellRatio[k] >= 0.45 * rate) break;
          phases[k] += dt * kBellRatio[k];
          v += kBellGain[k] * sine.at(phases[k]) * std::exp(-6.9 * t / (kBellDecay[k] * layer.decay));
        }
        break;
      case Source::Crackle:
        // A new grain replaces what is left of the last one; its random height then falls to 1/e
        // in 0.8 ms.
        if (noise.unit() < grainChance) grain = noise.next();
        v = grain;
        grain *= grainFall;
        break;
      case Source::Fm:
        // The index is in radians and the phase in cycles, hence the division by 2 pi.
        v = sine.at(phase + layer.fmIndex / (2.0 * std::numbers::pi) * sine.at(modPhase));
        modPhase += dt * layer.fmRatio;
        modPhase -= std::floor(modPhase);
        break;
    }
    phase += dt;
    phase -= std::floor(phase);
    if (filtered) v = filter.process(static_cast<float>(v), mode);
    if (layer.drive > 0.0) v = std::tanh(layer.drive * v) * driveNorm;
    double env = 1.0;
    // With an attack of 0 this test is never true, so nothing is divided by 0.
    if (t < layer.attack) env = t / layer.attack;
    else if (t > layer.attack + layer.hold) env = std::exp(-6.9 * (t - layer.attack - layer.hold) / layer.decay);
    if (t > length - fade) env *= std::max(0.0, (length - t) / fade);
    // Swings the gain between 1 - depth and 1: a depth of 0.4 gives 0.6 to 1.
    if (layer.tremoloDepth > 0.0) env *= 1.0 - layer.tremoloDepth * (0.5 + 0.5 * sine.at(layer.tremoloRate * t));
    out[start + i] += static_cast<float>(v * env * gain);
  }
}

// Rounds the mix's peaks off as a driven amplifier would: a short hit keeps its body
// but loses the spikes that would hold its loudness down under the ceiling.
void saturate(AudioBuffer& audio, double drive) {
  float peak = 0.0f;
  for (float s : audio.samples) peak = std::max(peak, std::abs(s));
  // Silence has no peak to divide by. Otherwise the peak comes out at 1, and quieter samples gain
  // on it: with drive 3, half the peak becomes about 0.91.
  if (peak <= 0.0f) return;
  const double norm = 1.0 / std::tanh(drive);
  for (float& s : audio.samples) s = static_cast<float>(std::tanh(drive * s / peak) * norm);
}

}  // namespace

AudioBuffer mixEffect(const Effect& effect, int rate) {
  std::vector<float> mono;
  for (const EffectLayer& layer : effect.layers) {
    // Timing and pitch have their own generator, with two draws per repeat even when both jitters
    // are 0. Switching one jitter on leaves the other's values as they were.
    NoiseSource chance(mixSeed(layer.seed, 77));
    double gain = layer.gain;
    for (int r = 0; r < layer.repeat; ++r) {
      // Jitter can push an early repeat before the start, so it is held at 0.
      double start = std::max(0.0, layer.at + r * layer.every + layer.jitter * (2.0 * chance.unit() - 1.0));
      double pitch = std::exp2(layer.pitchJitter * (2.0 * chance.unit() - 1.0) / 12.0);
      renderStrike(layer, start, pitch, gain, rate, mixSeed(layer.seed, static_cast<std::uint32_t>(r)), mono);
      gain *= layer.gainStep;
    }
  }
  if (effect.reverbLevel > 0.0) {
    // Room for the reverb to ring past the last strike: size 0.5 adds 0.4 + 0.8 = 1.2 s.
    const std::size_t tail = static_cast<std::size_t>((0.4 + 1.6 * effect.reverbSize) * rate);
    mono.resize(mono.size() + tail, 0.0f);
    std::vector<float> left(mono.size(), 0.0f), right(mono.size(), 0.0f);
    Reverb room(rate, effect.reverbSize, 0.5);
    room.process(mono.data(), left.data(), right.data(), mono.size(), static_cast<float>(effect.reverbLevel));
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] += 0.5f * (left[i] + right[i]);
  }
  AudioBuffer audio;
  audio.rate = rate;
  audio.channels = 1;
  audio.samples = std::move(mono);
  if (effect.maxSeconds > 0.0) {
    const std::size_t limit = static_cast<std::size_t>(effect.maxSeconds * rate);
    if (audio.samples.size() > limit) {
      audio.samples.resize(limit);
      const std::size_t fade = std::min<std::size_t>(limit, static_cast<std::size_t>(0.02 * rate));
      // Counts back from the end, so the last sample becomes 0 and the gain rises over 20 ms
      // towards the front. A clip shorter than that fades over its whole length.
      for (std::size_t i = 0; i < fade; ++i) audio.samples[limit - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }
  trimRingOut(audio, 60.0);
  // Drive lifts quiet parts against the peak, so it follows the trim, which then sees the mix as
  // it was before.
  if (effect.drive > 0.0) saturate(audio, effect.drive);
  return audio;
}

AudioBuffer renderEffect(const Effect& effect, int rate) {
  AudioBuffer audio = mixEffect(effect, rate);
  masterEffect(audio, effect.levelLu);
  return audio;
}

}  // namespace audiogen
