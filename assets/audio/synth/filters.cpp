/*
 * Derives second-order filter coefficients from a frequency and a q, then filters one sample at a
 * time, with the past inputs and outputs kept inside the object.
 */
#include "assets/audio/synth/filters.h"

#include <cmath>
#include <numbers>

#include "assets/audio/synth/buffer.h"

namespace synth {

namespace {

struct Angle {
  double cosw, alpha;
};

Angle angleFor(double hz, double q) {
  const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

// Dividing by a0 here spares process() a division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowpass(double hz, double q) {
  const auto [c, a] = angleFor(hz, q);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highpass(double hz, double q) {
  const auto [c, a] = angleFor(hz, q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::bandpass(double hz, double q) {
  const auto [c, a] = angleFor(hz, q);
  return Biquad(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

// Feed samples in order, and give each channel or voice its own filter, since the history belongs
// to one signal. The older values shift first, or they would be overwritten.
float Biquad::process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

}  // namespace synth
