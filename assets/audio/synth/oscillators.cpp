/*
 * Generates waveform samples one frame at a time, with all state held in each generator object.
 * The sine turns a unit vector by a fixed angle, the saw wraps a phase counter and rounds its
 * jump, and the noise steps a seeded integer. Calls must follow frame order, since each one
 * advances the state.
 */
#include "assets/audio/synth/oscillators.h"

#include <cmath>
#include <numbers>

#include "assets/audio/synth/buffer.h"

namespace synth {

SineOsc::SineOsc(double hz, double phaseCycles) {
  const double w = 2.0 * std::numbers::pi * hz / kSampleRate;
  const double p = 2.0 * std::numbers::pi * phaseCycles;
  cos_ = std::cos(p);
  sin_ = std::sin(p);
  stepCos_ = std::cos(w);
  stepSin_ = std::sin(w);
}

double SineOsc::next() {
  const double out = sin_;
  // Kept aside because the sine update below still needs the old cos_.
  const double c = cos_ * stepCos_ - sin_ * stepSin_;
  sin_ = sin_ * stepCos_ + cos_ * stepSin_;
  cos_ = c;
  return out;
}

SawOsc::SawOsc(double hz, double phaseCycles)
    : phase_(phaseCycles - std::floor(phaseCycles)), step_(hz / kSampleRate) {}

double SawOsc::next() {
  // Smooths the jump at each wrap over one frame on either side.
  auto blep = [this](double t) {
    if (t < step_) {
      t /= step_;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step_) {
      t = (t - 1.0) / step_;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  };
  // At phase 0 the correction is -1, so the output is -1 + 1 = 0, the middle of the jump.
  const double out = 2.0 * phase_ - 1.0 - blep(phase_);
  phase_ += step_;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return out;
}

// Zero would stay zero under the xorshift steps, so the lowest bit is forced on.
Noise::Noise(std::uint32_t seed) : state_(mixSeed(seed, 0x9e3779b9u) | 1u) {}

float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

std::uint32_t mixSeed(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x85ebca6bu ^ (b + 0x7f4a7c15u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

}  // namespace synth
