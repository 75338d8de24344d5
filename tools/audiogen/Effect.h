#pragma once
// A sound effect described as layers: each layer is one sound source (a tone, noise,
// a metallic ring, crackle) with its own pitch sweep, filter sweep and envelope,
// optionally repeated (knocks, a volley of arrows, shards of glass).

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "audiogen/AudioBuffer.h"
#include "audiogen/SvfFilter.h"

namespace audiogen {

struct EffectLayer {
  enum class Source { Sine, Triangle, Saw, Square, Noise, Metal, Bell, Crackle, Fm };
  enum class FilterKind { None, Lowpass, Highpass, Bandpass };

  Source source = Source::Sine;
  int line = 0;
  double at = 0.0;                      // seconds after the start
  double attack = 0.002, hold = 0.0, decay = 0.2;  // decay: seconds to fall by 60 dB
  std::pair<double, double> freq{440.0, 440.0};    // Hz, start > end
  double sweep = 0.0;                   // seconds the sweeps take; 0 = the whole layer
  bool linear = false;                  // linear instead of exponential sweeps
  FilterKind filter = FilterKind::None;
  std::pair<double, double> cutoff{1000.0, 1000.0};
  double q = 0.7;
  double gain = 1.0;
  double drive = 0.0;                   // soft saturation, 0 = clean
  double fmRatio = 1.0, fmIndex = 0.0;
  double vibratoRate = 0.0, vibratoDepth = 0.0;  // Hz, semitones
  double tremoloRate = 0.0, tremoloDepth = 0.0;  // Hz, 0..1
  double density = 200.0;               // crackle grains per second
  int repeat = 1;
  double every = 0.1;                   // seconds between repeats
  double jitter = 0.0;                  // random shift of each repeat, seconds
  double pitchJitter = 0.0;             // random detune of each repeat, semitones
  double gainStep = 1.0;                // each repeat's gain times this
  std::uint32_t seed = 1;
};

struct Effect {
  double levelLu = 0.0;                 // loudest 400 ms against the music, LU
  double maxSeconds = 0.0;              // 0 = as long as the layers ring
  double drive = 0.0;                   // soft saturation of the whole mix, 0 = clean
  double reverbSize = 0.0, reverbLevel = 0.0;
  std::vector<EffectLayer> layers;
};

// Throws ParseError naming the offending line.
Effect parseEffect(std::string_view text);

// The raw mono mix at `rate`, before its level is set.
AudioBuffer mixEffect(const Effect& effect, int rate);

// The finished clip: its loudest 400 ms at the effect's level.
AudioBuffer renderEffect(const Effect& effect, int rate);

}  // namespace audiogen
