/*
 * Feeds a mono send through parallel damped combs, whose sum then runs through allpasses in
 * series, once per output side. Delay contents and positions persist between process calls, so
 * consecutive blocks continue the same tail.
 */
#include "audiogen/Reverb.h"

#include <array>

namespace audiogen {

namespace {

// Mutually prime delay lengths (samples at 44.1 kHz) that keep the echoes from
// lining up into a metallic ring.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
// Right-hand lines are kSpread samples longer before scaling, so the two sides differ and the mono
// send comes out wide.
constexpr std::array<int, 4> kPasses = {556, 441, 341, 225};
constexpr int kSpread = 23;

}  // namespace

// Size 0 to 1 maps to feedback 0.7 to 0.98; it must stay below 1 or the combs would never die
// away.
Reverb::Reverb(int rate, double size, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * size)), damp_(static_cast<float>(0.4 * damping)) {
  double scale = rate / 44100.0;
  auto make = [&](int length) {
    Delay d;
    d.line.assign(static_cast<std::size_t>(length * scale) + 1, 0.0f);
    return d;
  };
  for (int c : kCombs) {
    combsL_.push_back(make(c));
    combsR_.push_back(make(c + kSpread));
  }
  for (int p : kPasses) {
    passesL_.push_back(make(p));
    passesR_.push_back(make(p + kSpread));
  }
}

float Reverb::comb(Delay& d, float in, float feedback, float damp) {
  float out = d.line[d.pos];
  // One-pole lowpass inside the loop: each pass round loses more treble.
  d.store = out * (1.0f - damp) + d.store * damp;
  d.line[d.pos] = in + d.store * feedback;
  if (++d.pos == d.line.size()) d.pos = 0;
  return out;
}

float Reverb::allpass(Delay& d, float in) {
  float delayed = d.line[d.pos];
  d.line[d.pos] = in + delayed * 0.5f;
  if (++d.pos == d.line.size()) d.pos = 0;
  return delayed - in;
}

void Reverb::process(const float* send, float* left, float* right, std::size_t frames, float level) {
  const float gain = 0.015f;
  for (std::size_t i = 0; i < frames; ++i) {
    float in = send[i] * gain;
    float l = 0.0f, r = 0.0f;
    for (std::size_t c = 0; c < combsL_.size(); ++c) {
      l += comb(combsL_[c], in, feedback_, damp_);
      r += comb(combsR_[c], in, feedback_, damp_);
    }
    for (std::size_t p = 0; p < passesL_.size(); ++p) {
      l = allpass(passesL_[p], l);
      r = allpass(passesR_[p], r);
    }
    // Adds to the outputs, so the dry signal already there is kept.
    left[i] += l * level;
    right[i] += r * level;
  }
}

}  // namespace audiogen
