#pragma once
// Band-limited oscillator shapes on a phase in cycles [0, 1). Saw and pulse use
// polyBLEP corrections so high notes do not alias into a harsh fizz.

#include <array>
#include <cmath>
#include <numbers>

namespace audiogen {

class SineTable {
 public:
  static constexpr int kSize = 4096;

  static const SineTable& get() {
    static const SineTable table;
    return table;
  }

  // phase in cycles, any real value
  float at(double phase) const {
    double wrapped = phase - std::floor(phase);
    double pos = wrapped * kSize;
    int i = static_cast<int>(pos);
    float frac = static_cast<float>(pos - i);
    const float a = values_[static_cast<std::size_t>(i)];
    const float b = values_[static_cast<std::size_t>(i) + 1];
    return a + (b - a) * frac;
  }

 private:
  SineTable() {
    for (int i = 0; i <= kSize; ++i) {
      values_[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kSize));
    }
  }
  std::array<float, kSize + 1> values_{};
};

inline double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

inline float sawWave(double phase, double dt) {
  return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, dt));
}

// Pulse of width `duty`, with its DC offset removed so narrow pulses stay centred.
inline float pulseWave(double phase, double dt, double duty) {
  double value = phase < duty ? 1.0 : -1.0;
  value += polyBlep(phase, dt);
  double shifted = phase + 1.0 - duty;
  shifted -= std::floor(shifted);
  value -= polyBlep(shifted, dt);
  return static_cast<float>(value - (2.0 * duty - 1.0));
}

inline float triangleWave(double phase) { return static_cast<float>(1.0 - 4.0 * std::abs(phase - 0.5)); }

}  // namespace audiogen
