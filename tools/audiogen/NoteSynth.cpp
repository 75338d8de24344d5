/*
 * Renders one note frame by frame. The envelope fixes the block length, then each frame sums the
 * oscillator copies, adds breath noise, runs the low-pass and high-pass filters, and applies
 * envelope and velocity last. Phases, burst and noise draw in turn from one seeded source, so
 * adding or reordering draws changes the sound of existing scores. Vibrato variation has its own
 * source and leaves that sequence alone.
 */
#include "audiogen/NoteSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "audiogen/Adsr.h"
#include "audiogen/NoiseSource.h"
#include "audiogen/Oscillator.h"
#include "audiogen/SvfFilter.h"

namespace audiogen {

namespace {

using Mode = SvfFilter::Mode;

// A struck kettle drum: its partials sit at these ratios and die faster the higher
// they are.
constexpr std::array<double, 5> kTimpaniRatio = {1.0, 1.504, 1.742, 2.0, 2.245};
// Gains and decays pair with the ratios by index, so the three arrays must keep the same length.
constexpr std::array<double, 5> kTimpaniGain = {1.0, 0.55, 0.3, 0.25, 0.12};
// Factors on pluckDecay: at 2 s the highest partial fades by 60 dB in 0.6 s.
constexpr std::array<double, 5> kTimpaniDecay = {1.0, 0.7, 0.5, 0.4, 0.3};

// Karplus-Strong string: a noise burst circulating in a tuned delay line whose
// two-point average dulls it a little on every pass.
class PluckedString {
 public:
  PluckedString(double frequency, double brightness, double decaySeconds, int rate, NoiseSource& noise) {
    // One trip round the loop must last one period. The two-point average delays by half a sample,
    // the line by whole samples and an all-pass filter by the rest. At 48 kHz, 440 Hz needs 109.09
    // samples: 0.5 + 108 + 0.59.
    double delay = rate / frequency;
    double whole = std::floor(delay - 0.5);
    double frac = delay - 0.5 - whole;
    // A tiny fraction would put the all-pass coefficient close to 1, where it rings, so one sample
    // moves from the line to the filter: 0.05 becomes 1.05.
    if (frac < 0.1) {
      whole -= 1.0;
      frac += 1.0;
    }
    coef_ = static_cast<float>((1.0 - frac) / (1.0 + frac));
    line_.assign(static_cast<std::size_t>(std::max(2.0, whole)), 0.0f);
    // The gain applies once per period, so over decaySeconds its passes multiply to 0.001, or -60
    // dB. For 2 s at 440 Hz that is 880 passes of about 0.9922.
    gain_ = static_cast<float>(std::pow(10.0, -3.0 / (decaySeconds * frequency)));
    // Brightness 1 leaves the noise as drawn; lower values smooth it into a duller burst.
    float smooth = static_cast<float>(0.08 + 0.92 * brightness);
    float y = 0.0f, mean = 0.0f;
    for (float& s : line_) {
      y += smooth * (noise.next() - y);
      s = y;
      mean += y;
    }
    // The two-point average passes a constant unchanged, so an offset in the burst would outlast
    // the tone.
    mean /= static_cast<float>(line_.size());
    for (float& s : line_) s -= mean;
  }

  // Reads the oldest cell, then overwrites it with its averaged, delayed and damped value, which
  // comes round again one period later.
  float next() {
    float out = line_[pos_];
    float average = 0.5f * (out + previous_);
    previous_ = out;
    float passed = coef_ * average + apIn_ - coef_ * apOut_;
    apIn_ = average;
    apOut_ = passed;
    line_[pos_] = passed * gain_;
    if (++pos_ == line_.size()) pos_ = 0;
    return out;
  }

 private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float gain_ = 1.0f, coef_ = 0.0f, previous_ = 0.0f, apIn_ = 0.0f, apOut_ = 0.0f;
};

}  // namespace

void NoteSynth::render(const Instrument& inst, double frequency, float velocity, double gateSeconds,
                       std::uint32_t seed, NoteBlock& out) const {
  const SineTable& sine = SineTable::get();
  NoiseSource noise(seed);
  const double nyquist = 0.5 * rate_;
  std::size_t gateFrames = static_cast<std::size_t>(std::max(0.0, gateSeconds) * rate_);
  Adsr env(inst.attack, inst.decay, inst.sustain, inst.release, rate_, gateFrames);
  std::size_t frames = env.length();

  // The other waves keep one copy, because the string, the FM modulator phase and the drum phases
  // are shared by the whole note; a second copy would advance them twice per frame.
  const bool usesUnison = inst.wave == Wave::Saw || inst.wave == Wave::Square || inst.wave == Wave::Pulse ||
                          inst.wave == Wave::Triangle || inst.wave == Wave::Sine;
  // Must not exceed 8, the size of the per-copy arrays below.
  const int copies = usesUnison ? inst.unison : 1;
  out.stereo = copies > 1;
  out.left.assign(frames, 0.0f);
  // Empty for a mono note, so a reader must check `stereo` before using it.
  out.right.assign(out.stereo ? frames : 0, 0.0f);

  // Unison copies: detuned evenly across `detune` cents, spread left to right,
  // starting at random phases so their beating differs from note to note.
  std::array<double, 8> phase{}, ratio{}, toLeft{}, toRight{};
  for (int c = 0; c < copies; ++c) {
    std::size_t k = static_cast<std::size_t>(c);
    // Runs from -1 to 1: three copies sit at -1, 0 and 1. With a detune of 20 cents they play 10
    // cents low, in tune and 10 cents high.
    double position = copies > 1 ? 2.0 * c / (copies - 1) - 1.0 : 0.0;
    ratio[k] = std::pow(2.0, position * inst.detune / 2400.0);
    phase[k] = copies > 1 ? noise.unit() : 0.0;
    // Equal-power pan kept short of the hard sides: the outer copies lie at 13.5 and 76.5 degrees,
    // the centre at 45, where both gains come to 1 / copies.
    double angle = (position * 0.7 + 1.0) * std::numbers::pi / 4.0;
    toLeft[k] = std::cos(angle) * std::numbers::sqrt2 / copies;
    toRight[k] = std::sin(angle) * std::numbers::sqrt2 / copies;
  }
  double modPhase = 0.0;
  std::array<double, kTimpaniRatio.size()> drumPhase{};
  std::optional<PluckedString> string;
  if (inst.wave == Wave::Pluck) string.emplace(frequency, inst.pluckBright, inst.pluckDecay, rate_, noise);

  std::array<SvfFilter, 2> low, high;
  SvfFilter breathBand;
  breathBand.set(std::min(2.0 * frequency, 0.4 * rate_), 1.2, rate_);
  const bool filtered = inst.lowpass > 0.0;
  const bool sweeping = filtered && inst.filterEnv != 0.0;
  auto setCutoff = [&](double t) {
    double cutoff = inst.lowpass;
    // The opening shrinks exponentially: 800 Hz with 2 octaves starts at 3200 Hz and is back near
    // 807 Hz after filterDecay.
    if (sweeping) cutoff *= std::exp2(inst.filterEnv * std::exp(-5.0 * t / inst.filterDecay));
    for (SvfFilter& f : low) f.set(cutoff, inst.resonance, rate_);
  };
  if (filtered) setCutoff(0.0);
  if (inst.highpass > 0.0) {
    for (SvfFilter& f : high) f.set(inst.highpass, 0.7, rate_);
  }
  // No two held notes swing alike: each note's vibrato is a little faster or slower,
  // wider or narrower, and sets in a little sooner or later.
  NoiseSource feel(mixSeed(seed, 0x76696272u));
  const double vibratoRate = inst.vibratoRate * (0.88 + 0.24 * feel.unit());
  const double vibratoDepth = inst.vibratoDepth * (0.7 + 0.6 * feel.unit());
  const double vibratoDelay = inst.vibratoDelay * (0.75 + 0.5 * feel.unit());
  const double fmDecayCoef = std::exp(-1.0 / (inst.fmDecay * rate_));
  double fmEnv = 1.0;
  const float gain = static_cast<float>(velocity);

  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate_;
    // The cutoff moves only every 32 frames, which saves two exponentials and the filter setup on
    // the others.
    if (sweeping && (i & 31) == 0) setCutoff(t);
    double bend = 1.0;
    if (vibratoDepth > 0.0 && t > vibratoDelay) {
      double ramp = std::min(1.0, (t - vibratoDelay) / 0.3);
      // x is the pitch offset as a natural exponent, and the next line takes its series to the
      // square. One semitone gives 1.05943 against the exact 1.05946, without an exponential per
      // frame.
      double x = vibratoDepth / 12.0 * ramp * sine.at(vibratoRate * t) * std::numbers::ln2;
      bend = 1.0 + x + 0.5 * x * x;
    }
    const double f = frequency * bend;
    float l = 0.0f, r = 0.0f;
    for (int c = 0; c < copies; ++c) {
      std::size_t k = static_cast<std::size_t>(c);
      double fc = f * ratio[k];
      double dt = fc / rate_;
      double v = 0.0;
      switch (inst.wave) {
        case Wave::Sine:
          if (inst.harmonics.empty()) {
            v = sine.at(phase[k]);
          } else {
            for (std::size_t h = 0; h < inst.harmonics.size(); ++h) {
              // Partials at or above half the sample rate would fold back as false tones. Later
              // ones are higher still, so the loop can stop.
              if (fc * static_cast<double>(h + 1) >= nyquist) break;
              v += inst.harmonics[h] * sine.at(phase[k] * static_cast<double>(h + 1));
            }
          }
          break;
        case Wave::Triangle: v = triangleWave(phase[k]); break;
        case Wave::Saw: v = sawWave(phase[k], dt); break;
        case Wave::Square: v = pulseWave(phase[k], dt, 0.5); break;
        case Wave::Pulse: v = pulseWave(phase[k], dt, inst.duty); break;
        case Wave::Fm: {
          double index = inst.fmIndex * (inst.fmSustain + (1.0 - inst.fmSustain) * fmEnv);
          // The index is in radians and the table takes cycles, hence the division by 2 pi.
          v = sine.at(phase[k] + index / (2.0 * std::numbers::pi) * sine.at(modPhase));
          modPhase += fc * inst.fmRatio / rate_;
          modPhase -= std::floor(modPhase);
          break;
        }
        case Wave::Pluck: v = string->next(); break;
        case Wave::Timpani:
          for (std::size_t p = 0; p < kTimpaniRatio.size(); ++p) {
            drumPhase[p] += fc * kTimpaniRatio[p] / rate_;
            // exp(-6.9) is about 0.001, so pluckDecay means a 60 dB fade here just as it does for
            // the string.
            v += kTimpaniGain[p] * sine.at(drumPhase[p]) *
                 std::exp(-6.9 * t / (kTimpaniDecay[p] * inst.pluckDecay));
          }
          // A burst of noise over the first 30 ms, fading in a straight line, gives the stroke its
          // attack.
          if (t < 0.03) v += 0.5 * noise.next() * (1.0 - t / 0.03);
          break;
        case Wave::Noise: v = noise.next(); break;
        case Wave::Drums: break;
      }
      phase[k] += dt;
      phase[k] -= std::floor(phase[k]);
      if (copies > 1) {
        l += static_cast<float>(v * toLeft[k]);
        r += static_cast<float>(v * toRight[k]);
      } else {
        l = static_cast<float>(v);
      }
    }
    fmEnv *= fmDecayCoef;
    if (inst.breath > 0.0) {
      float puff = static_cast<float>(inst.breath) * breathBand.process(noise.next(), Mode::Bandpass) * 3.0f;
      // The same puff goes to both sides, so breath stays in the centre even when the copies are
      // spread.
      l += puff;
      r += puff;
    }
    if (filtered) {
      l = low[0].process(l, Mode::Lowpass);
      if (out.stereo) r = low[1].process(r, Mode::Lowpass);
    }
    if (inst.highpass > 0.0) {
      l = high[0].process(l, Mode::Highpass);
      if (out.stereo) r = high[1].process(r, Mode::Highpass);
    }
    // Applied after the filters, so their ringing fades out with the note.
    const float e = env.next() * gain;
    out.left[i] = l * e;
    if (out.stereo) out.right[i] = r * e;
  }
}

}  // namespace audiogen
