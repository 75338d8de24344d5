#include "audiogen/Mastering.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

namespace {

constexpr float kKnee = 0.7f;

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

}  // namespace

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
double gainToDb(double gain) { return gain > 1e-10 ? 20.0 * std::log10(gain) : -200.0; }

float softLimit(float x, float ceiling) {
  const float knee = kKnee * ceiling;
  const float magnitude = std::abs(x);
  if (magnitude <= knee) return x;
  const float room = ceiling - knee;
  float bent = knee + room * std::tanh((magnitude - knee) / room);
  bent = std::min(bent, std::nextafter(ceiling, 0.0f));
  return x < 0.0f ? -bent : bent;
}

void setLoudness(AudioBuffer& audio, double targetRmsDb, double ceilingDb) {
  const double rms = rmsOf(audio);
  const double peak = peakOf(audio);
  if (rms <= 0.0 || peak <= 0.0) return;
  const double ceiling = dbToGain(ceilingDb);
  // Peaks may be pushed up to 1.5 x the ceiling; the limiter folds them back under it.
  const double gain = std::min(dbToGain(targetRmsDb) / rms, 1.5 * ceiling / peak);
  const float c = static_cast<float>(ceiling);
  for (float& s : audio.samples) s = softLimit(static_cast<float>(s * gain), c);
}

void setPeak(AudioBuffer& audio, double peakDb) {
  const double peak = peakOf(audio);
  if (peak <= 0.0) return;
  const double target = std::min(dbToGain(peakDb), dbToGain(kCeilingDb));
  const float gain = static_cast<float>(target / peak);
  const float limit = static_cast<float>(target);
  for (float& s : audio.samples) s = std::clamp(s * gain, -limit, limit);
}

void trimRingOut(AudioBuffer& audio, double belowPeakDb) {
  const std::size_t channels = static_cast<std::size_t>(audio.channels);
  const double threshold = peakOf(audio) * dbToGain(-belowPeakDb);
  std::size_t last = 0;
  for (std::size_t i = 0; i < audio.samples.size(); ++i) {
    if (std::abs(audio.samples[i]) > threshold) last = i / channels;
  }
  const std::size_t fade = static_cast<std::size_t>(0.05 * audio.rate);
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
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(p99), steps.end());
  const double typical = std::max(1e-9, static_cast<double>(steps[p99]));
  double seamStep = 0.0;
  for (std::size_t c = 0; c < channels; ++c) {
    seamStep = std::max(seamStep, static_cast<double>(std::abs(audio.samples[c] - audio.samples[(frames - 1) * channels + c])));
  }
  stats.seam = seamStep / typical;
  return stats;
}

}  // namespace audiogen
