#pragma once
// State-variable filter in trapezoidal form: stays stable while its cutoff is swept,
// which the filter envelopes and effect sweeps do constantly.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audiogen {

class SvfFilter {
 public:
  enum class Mode { Lowpass, Highpass, Bandpass };

  void set(double cutoff, double q, int rate) {
    double limited = std::clamp(cutoff, 10.0, 0.45 * rate);
    double g = std::tan(std::numbers::pi * limited / rate);
    k_ = static_cast<float>(1.0 / q);
    a1_ = static_cast<float>(1.0 / (1.0 + g * (g + k_)));
    a2_ = static_cast<float>(g) * a1_;
    a3_ = static_cast<float>(g) * a2_;
  }

  float process(float x, Mode mode) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    switch (mode) {
      case Mode::Lowpass: return v2;
      case Mode::Bandpass: return v1;
      case Mode::Highpass: break;
    }
    return x - k_ * v1 - v2;
  }

 private:
  float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace audiogen
