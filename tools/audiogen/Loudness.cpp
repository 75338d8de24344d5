/*
 * Measures loudness and true peak of interleaved samples. Both loudness meters filter the clip
 * once, keep a running sum of weighted power and read a window's energy as the difference of two
 * entries, so overlapping windows need no further filtering. One meter gates and averages its
 * blocks, the other takes the loudest window. The peak meters skip the weighting and interpolate
 * between samples, the clip-wide value being the maximum of the per-frame envelope.
 */
#include "audiogen/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "audiogen/Biquad.h"

namespace audiogen {

namespace {

constexpr double kBlockSeconds = 0.4;
constexpr double kBlockHopSeconds = 0.1;     // 75 % overlap
constexpr double kMomentaryHopSeconds = 0.005;
constexpr double kAbsoluteGateLufs = -70.0;
constexpr double kRelativeGateLu = -10.0;

// The two K-weighting stages, derived for any sample rate from the analogue
// prototypes of the recommendation (its tabled 48 kHz coefficients come out exactly).
std::array<Biquad, 2> kWeighting(int rate) {
  std::array<Biquad, 2> k;
  {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double K = std::tan(std::numbers::pi * f0 / rate);
    // vh is the linear gain at the top of the band, about 1.585 for 4 dB, while low frequencies
    // pass at exactly 1. vb only shapes the step between them.
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + K / q + K * K;
    Biquad& shelf = k[0];
    shelf.b0 = (vh + vb * K / q + K * K) / a0;
    shelf.b1 = 2.0 * (K * K - vh) / a0;
    shelf.b2 = (vh - vb * K / q + K * K) / a0;
    shelf.a1 = 2.0 * (K * K - 1.0) / a0;
    shelf.a2 = (1.0 - K / q + K * K) / a0;
  }
  {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double K = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + K / q + K * K;
    Biquad& high = k[1];
    // These three sum to zero, so a constant offset in the samples does not count as loudness.
    high.b0 = 1.0;
    high.b1 = -2.0;
    high.b2 = 1.0;
    high.a1 = 2.0 * (K * K - 1.0) / a0;
    high.a2 = (1.0 - K / q + K * K) / a0;
  }
  return k;
}

// Running sum of the K-weighted power of all channels (each weighted 1, as left,
// right and a mono channel are): sums[i] holds frames 0 .. i-1.
std::vector<double> weightedEnergySums(const AudioBuffer& audio) {
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  const std::size_t frames = audio.frames();
  std::vector<double> power(frames, 0.0);
  for (std::size_t c = 0; c < channels; ++c) {
    // The filters carry state from sample to sample, so each channel starts with its own pair; a
    // shared pair would mix one channel's tail into the next.
    std::array<Biquad, 2> k = kWeighting(audio.rate);
    for (std::size_t i = 0; i < frames; ++i) {
      const double y = k[1].process(k[0].process(audio.samples[i * channels + c]));
      power[i] += y * y;
    }
  }
  std::vector<double> sums(frames + 1, 0.0);
  for (std::size_t i = 0; i < frames; ++i) sums[i + 1] = sums[i] + power[i];
  return sums;
}

double toLufs(double meanPower) { return meanPower > 0.0 ? -0.691 + 10.0 * std::log10(meanPower) : kSilenceLufs; }

std::size_t secondsToFrames(double seconds, int rate) {
  // At least one frame, because a hop of zero would keep the callers' loops from ever advancing.
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(seconds * rate)));
}

// Windowed-sinc interpolator for the three points between two samples.
constexpr int kOversample = 4;
constexpr int kHalfTaps = 8;

// Row p holds the weights for the point p/4 of the way to the next sample. Row 0 stays zero, as
// that point is the sample itself.
struct Interpolator {
  std::array<std::array<double, 2 * kHalfTaps>, kOversample> taps{};

  Interpolator() {
    for (int p = 1; p < kOversample; ++p) {
      for (int j = -kHalfTaps + 1; j <= kHalfTaps; ++j) {
        // Never zero, since p/4 is a fraction and j is whole, so the division below is defined. It
        // stays within 7.75 either way, inside the window's half width of 8.
        const double u = static_cast<double>(p) / kOversample - j;  // distance to sample i + j
        const double sinc = std::sin(std::numbers::pi * u) / (std::numbers::pi * u);
        const double window = 0.5 * (1.0 + std::cos(std::numbers::pi * u / kHalfTaps));
        taps[static_cast<std::size_t>(p)][static_cast<std::size_t>(j + kHalfTaps - 1)] = sinc * window;
      }
    }
  }
};

}  // namespace

double integratedLoudness(const AudioBuffer& audio) {
  const std::vector<double> sums = weightedEnergySums(audio);
  const std::size_t frames = audio.frames();
  const std::size_t block = secondsToFrames(kBlockSeconds, audio.rate);
  const std::size_t hop = secondsToFrames(kBlockHopSeconds, audio.rate);
  std::vector<double> blocks;
  if (frames < block) blocks.push_back(sums[frames] / static_cast<double>(block));
  for (std::size_t start = 0; start + block <= frames; start += hop) {
    blocks.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));
  }
  // Averages power rather than LUFS values, and returns 0 when no block passes the gate.
  auto gatedMean = [&](double gateLufs) {
    double total = 0.0;
    std::size_t count = 0;
    for (double b : blocks) {
      if (toLufs(b) > gateLufs) {
        total += b;
        ++count;
      }
    }
    return count > 0 ? total / static_cast<double>(count) : 0.0;
  };
  const double ungated = gatedMean(kAbsoluteGateLufs);
  if (ungated <= 0.0) return kSilenceLufs;
  // The second gate follows the first result: an ungated level of -20 LUFS drops blocks at or
  // below -30.
  return toLufs(gatedMean(toLufs(ungated) + kRelativeGateLu));
}

double maxMomentaryLoudness(const AudioBuffer& audio) {
  const std::vector<double> sums = weightedEnergySums(audio);
  const std::size_t frames = audio.frames();
  const std::size_t window = secondsToFrames(kBlockSeconds, audio.rate);
  const std::size_t hop = secondsToFrames(kMomentaryHopSeconds, audio.rate);
  double loudest = 0.0;
  // The window's end runs on past the clip until the window has left it. At 48 kHz a 2400-frame
  // click lies wholly inside the 19200-frame window for many steps, and its energy is still
  // divided by 19200.
  for (std::size_t end = hop; end < frames + window + hop; end += hop) {
    const std::size_t to = std::min(end, frames);
    const std::size_t from = end > window ? std::min(end - window, frames) : 0;
    loudest = std::max(loudest, (sums[to] - sums[from]) / static_cast<double>(window));
  }
  return toLufs(loudest);
}

std::vector<float> truePeakEnvelope(const AudioBuffer& audio) {
  static const Interpolator interpolator;
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  const std::size_t frames = audio.frames();
  const std::size_t margin = kHalfTaps;
  std::vector<float> envelope(frames, 0.0f);
  std::vector<double> padded(frames + 2 * margin, 0.0);  // silence around the clip
  for (std::size_t c = 0; c < channels; ++c) {
    for (std::size_t i = 0; i < frames; ++i) padded[margin + i] = audio.samples[i * channels + c];
    for (std::size_t i = 0; i < frames; ++i) {
      // The 16 taps cover samples i-7 to i+8. With 8 zeros on each side, the first frame reads
      // from padded[1] and the last frame ends on the final element.
      const double* around = &padded[margin + i - kHalfTaps + 1];
      double highest = std::abs(padded[margin + i]);
      for (std::size_t p = 1; p < kOversample; ++p) {
        double y = 0.0;
        for (std::size_t j = 0; j < 2 * kHalfTaps; ++j) y += interpolator.taps[p][j] * around[j];
        highest = std::max(highest, std::abs(y));
      }
      envelope[i] = std::max(envelope[i], static_cast<float>(highest));
    }
  }
  return envelope;
}

double truePeakDb(const AudioBuffer& audio) {
  float highest = 0.0f;
  for (float v : truePeakEnvelope(audio)) highest = std::max(highest, v);
  return highest > 0.0f ? 20.0 * std::log10(static_cast<double>(highest)) : kSilenceLufs;
}

}  // namespace audiogen
