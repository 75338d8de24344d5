#pragma once
// Second-order IIR section in direct form I with double state: the fixed,
// unswept filters of the meters (K-weighting, the phone speaker) where exact
// textbook coefficients matter more than smooth sweeping.

#include <cmath>
#include <numbers>

namespace audiogen {

struct Biquad {
  double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

  double process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

  // Butterworth-style high-pass (q = 0.7071 gives the maximally flat one).
  static Biquad highpass(double cutoff, double q, int rate) {
    const double w = 2.0 * std::numbers::pi * cutoff / rate;
    const double alpha = std::sin(w) / (2.0 * q), c = std::cos(w), a0 = 1.0 + alpha;
    Biquad f;
    f.b0 = (1.0 + c) / 2.0 / a0;
    f.b1 = -(1.0 + c) / a0;
    f.b2 = f.b0;
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
  }
};

}  // namespace audiogen
