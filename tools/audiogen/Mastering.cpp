/*
 * Sets the final level of a clip in place and reports on it. Tracks and effects share one loop
 * that measures, applies a gain and limits, with a different meter and step count. The limiter
 * turns the true-peak envelope into a gain curve in several passes over the whole clip before it
 * touches a sample. Trimming and statistics use plain sample peaks instead.
 */
#include "audiogen/Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "audiogen/Loudness.h"

namespace audiogen {

namespace {

constexpr double kLookAheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.08;

double peakOf(const AudioBuffer& audio) {
  double peak = 0.0;
  for (float s : audio.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

double rmsOf(const AudioBuffer& audio) {
  if (audio.samples.empty()) return 0.0;
  double sum = 0.0;
  for (float s : audio.samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(audio.samples.size()));
}

void scale(AudioBuffer& audio, double gain) {
  for (float& s : audio.samples) s = static_cast<float>(s * gain);
}

// Gain steps towards a loudness: raise or lower, limit, measure again. Limiting
// takes a little loudness away, so a second or third step makes it up.
template <typename Meter>
void bringTo(AudioBuffer& audio, double targetLufs, double ceilingDb, bool loop, int steps, Meter meter) {
  for (int step = 0; step < steps; ++step) {
    // From the second step on this measures the limited clip. With a target of -16, a reading of
    // -20 asks for 4 dB; if limiting leaves -16.5, the next step adds 0.5.
    const double gap = targetLufs - meter(audio);
    // The first step is never skipped, because a clip already at its target loudness may still
    // have peaks over the ceiling.
    if (step > 0 && std::abs(gap) < 0.05) break;
    scale(audio, dbToGain(gap));
    limitTruePeak(audio, ceilingDb, loop);
  }
}

}  // namespace

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
// 1e-10 is exactly -200 dB, so the result meets the floor without a jump and zero never reaches
// the logarithm.
double gainToDb(double gain) { return gain > 1e-10 ? 20.0 * std::log10(gain) : -200.0; }

void masterTrack(AudioBuffer& audio, bool loop, double limiterCeilingDb, double boostLu) {
  // A silent clip reads -200 LUFS and would ask for a gain of some 184 dB, so it is left as it is.
  if (peakOf(audio) <= 0.0) return;
  bringTo(audio, kMusicLufs + boostLu, limiterCeilingDb, loop, 4, integratedLoudness);
}

void masterEffect(AudioBuffer& audio, double levelLu, double limiterCeilingDb) {
  if (peakOf(audio) <= 0.0) return;
  // Ten steps are an upper bound; the loop stops sooner once the level is within 0.05 LU.
  bringTo(audio, kMusicLufs + levelLu, limiterCeilingDb, false, 10, maxMomentaryLoudness);
}

void limitTruePeak(AudioBuffer& audio, double ceilingDb, bool loop) {
  const std::size_t n = audio.frames();
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  const double ceiling = dbToGain(ceilingDb);
  const std::vector<float> envelope = truePeakEnvelope(audio);
  // The empty test must come first, as there is no largest element to read in an empty envelope. A
  // clip already under the ceiling keeps its samples unchanged.
  if (n == 0 || *std::max_element(envelope.begin(), envelope.end()) <= ceiling) return;

  // The gain each frame needs on its own; outside a one-shot nothing needs any.
  auto need = [&](std::ptrdiff_t i) {
    // Wraps the index round the loop, so the look-ahead at the end sees peaks at the start: with
    // 100 frames, 103 reads frame 3.
    if (loop) i = ((i % static_cast<std::ptrdiff_t>(n)) + static_cast<std::ptrdiff_t>(n)) % static_cast<std::ptrdiff_t>(n);
    else if (i < 0 || i >= static_cast<std::ptrdiff_t>(n)) return 1.0;
    const double e = envelope[static_cast<std::size_t>(i)];
    return e > ceiling ? ceiling / e : 1.0;
  };
  const std::size_t look = std::max<std::size_t>(1, static_cast<std::size_t>(kLookAheadSeconds * audio.rate));

  // Lowest need over the next `look` frames (a monotonic queue of candidates).
  std::vector<double> ahead(n);
  // Needs rise from front to back, so the front is the lowest. An older candidate that is no lower
  // than a new one can never be the minimum again and is dropped: 0.9, 0.7, 0.8 leaves 0.7, 0.8.
  std::deque<std::pair<std::ptrdiff_t, double>> queue;
  // Runs `look` frames past the end, because the result for a frame is known only when its whole
  // window has been queued.
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(n + look); ++i) {
    const double g = need(i);
    while (!queue.empty() && queue.back().second >= g) queue.pop_back();
    queue.emplace_back(i, g);
    const std::ptrdiff_t first = i - static_cast<std::ptrdiff_t>(look);
    if (first < 0) continue;
    while (queue.front().first < first) queue.pop_front();
    ahead[static_cast<std::size_t>(first)] = queue.front().second;
  }

  // Falls at once, recovers slowly; a loop goes round twice so its start already
  // recovers from its end.
  const double recover = 1.0 - std::exp(-1.0 / (kReleaseSeconds * audio.rate));
  std::vector<double> held(n);
  double g = 1.0;
  for (int round = 0; round < (loop ? 2 : 1); ++round) {
    for (std::size_t i = 0; i < n; ++i) {
      // ahead[i] caps the gain, so a drop is immediate and the curve never exceeds the need.
      // Recovery closes a fixed share of the distance to 1 per frame, about 63 % of it in 0.08 s.
      g = std::min(ahead[i], g + (1.0 - g) * recover);
      held[i] = g;
    }
  }

  // Averaged over the look-ahead: every frame of the average lies at or under the
  // need of the peak it prepares for, so the peak is held and the fall is smooth.
  auto heldAt = [&](std::ptrdiff_t i) {
    if (i >= 0) return held[static_cast<std::size_t>(i)];
    return loop ? held[static_cast<std::size_t>(i + static_cast<std::ptrdiff_t>(n))] : held[0];
  };
  double sum = 0.0;
  for (std::ptrdiff_t j = -static_cast<std::ptrdiff_t>(look); j < 0; ++j) sum += heldAt(j);
  for (std::size_t i = 0; i < n; ++i) {
    sum += held[i];
    // The average spans look + 1 frames, the same as the window behind ahead[]. The two lengths
    // must change together, or frames that have not yet seen a peak would enter its average and
    // raise the gain there.
    const float gain = static_cast<float>(sum / static_cast<double>(look + 1));
    for (std::size_t c = 0; c < channels; ++c) audio.samples[i * channels + c] *= gain;
    sum -= heldAt(static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(look));
  }
}

void trimRingOut(AudioBuffer& audio, double belowPeakDb) {
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  // Relative to the clip's own peak, so the cut does not depend on its level: 60 dB gives a
  // thousandth of the peak.
  const double threshold = peakOf(audio) * dbToGain(-belowPeakDb);
  std::size_t last = 0;
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    if (std::abs(audio.samples[i]) > threshold) last = i / channels;
  }
  const std::size_t fade = static_cast<std::size_t>(0.05 * audio.rate);
  // Keeps one fade length after the last loud frame, so the fade falls on the quiet tail. If the
  // clip ends sooner, the fade reaches back into louder frames, and the minimum keeps the resize
  // from lengthening the clip.
  const std::size_t end = std::min(audio.frames(), last + fade);
  audio.samples.resize(end * channels);
  const std::size_t fadeStart = end > fade ? end - fade : 0;
  for (std::size_t f = fadeStart; f < end; ++f) {
    float g = static_cast<float>(end - 1 - f) / static_cast<float>(fade);
    for (std::size_t c = 0; c < channels; ++c) audio.samples[f * channels + c] *= g;
  }
}

ClipStats measure(const AudioBuffer& audio) {
  ClipStats stats;
  stats.seconds = audio.seconds();
  stats.peakDb = gainToDb(peakOf(audio));
  stats.rmsDb = gainToDb(rmsOf(audio));
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  const std::size_t frames = audio.frames();
  if (frames < 2) return stats;
  std::vector<float> steps;
  steps.reserve(audio.samples.size());
  for (std::size_t i = channels; i < audio.samples.size(); ++i) steps.push_back(std::abs(audio.samples[i] - audio.samples[i - channels]));
  std::size_t p99 = steps.size() * 99 / 100;
  // Puts the 99th percentile in its place without a full sort; of 200 steps it is the one at index
  // 198.
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(p99), steps.end());
  // The floor keeps a clip with hardly any movement from dividing by zero.
  const double typical = std::max(1e-9, static_cast<double>(steps[p99]));
  double seamStep = 0.0;
  for (std::size_t c = 0; c < channels; ++c) {
    seamStep = std::max(seamStep, static_cast<double>(std::abs(audio.samples[c] - audio.samples[(frames - 1) * channels + c])));
  }
  stats.seam = seamStep / typical;
  return stats;
}

}  // namespace audiogen
