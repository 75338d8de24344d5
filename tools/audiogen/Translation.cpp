#include "audiogen/Translation.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "audiogen/Biquad.h"

namespace audiogen {

namespace {

constexpr std::size_t kFftSize = 8192;  // 5.4 Hz bins at 44.1 kHz: 60 Hz is resolved

// In-place radix-2 transform; `data.size()` is a power of two.
void fft(std::vector<std::complex<double>>& data) {
  const std::size_t n = data.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(data[i], data[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1.0;
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> a = data[i + k], b = data[i + k + len / 2] * w;
        data[i + k] = a + b;
        data[i + k + len / 2] = a - b;
        w *= step;
      }
    }
  }
}

}  // namespace

AudioBuffer phoneSpeaker(const AudioBuffer& audio) {
  AudioBuffer out = audio;
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  for (std::size_t c = 0; c < channels; ++c) {
    Biquad first = Biquad::highpass(kPhoneSpeakerCutoffHz, std::numbers::sqrt2 / 2.0, audio.rate);
    Biquad second = first;
    for (std::size_t i = c; i < out.samples.size(); i += channels) {
      out.samples[i] = static_cast<float>(second.process(first.process(out.samples[i])));
    }
  }
  return out;
}

double energyShareBelow(const AudioBuffer& audio, double hz) {
  // Welch's method: Hann-windowed frames overlapping by half, power summed per bin.
  // The frames run from half a frame before the start to past the end, so the
  // windows over every sample add up to one: a short hit weighs its attack as much
  // as its ring.
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  const std::size_t frames = audio.frames();
  std::vector<double> window(kFftSize);
  for (std::size_t i = 0; i < kFftSize; ++i) {
    window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kFftSize);
  }
  std::vector<double> power(kFftSize / 2 + 1, 0.0);
  std::vector<std::complex<double>> bins(kFftSize);
  for (std::size_t c = 0; c < channels; ++c) {
    const auto half = static_cast<std::ptrdiff_t>(kFftSize / 2);
    for (std::ptrdiff_t start = -half; start < static_cast<std::ptrdiff_t>(frames); start += half) {
      for (std::size_t i = 0; i < kFftSize; ++i) {
        const std::ptrdiff_t f = start + static_cast<std::ptrdiff_t>(i);
        const bool inside = f >= 0 && f < static_cast<std::ptrdiff_t>(frames);
        bins[i] = inside ? audio.samples[static_cast<std::size_t>(f) * channels + c] * window[i] : 0.0;
      }
      fft(bins);
      for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(bins[k]);
    }
  }
  const double binHz = static_cast<double>(audio.rate) / kFftSize;
  double below = 0.0, total = 0.0;
  for (std::size_t k = 1; k < power.size(); ++k) {  // the DC bin is no sound
    total += power[k];
    if (static_cast<double>(k) * binHz < hz) below += power[k];
  }
  return total > 0.0 ? below / total : 0.0;
}

}  // namespace audiogen
