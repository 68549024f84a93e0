#pragma once
// Sources of raw waveform: sine, band-limited saw and seeded white noise. Each call of next()
// returns the current sample and advances by one frame at 44.1 kHz.
#include <cstdint>

namespace synth {

// A sine by rotating a unit vector: exact in double for minutes of sound, and cheap.
class SineOsc {
 public:
  explicit SineOsc(double hz, double phaseCycles = 0.0);
  double next();

 private:
  double cos_, sin_;          // current point on the unit circle
  double stepCos_, stepSin_;  // rotation per frame
};

// A rising saw with poly-BLEP corners, so high notes do not alias into whistles.
class SawOsc {
 public:
  explicit SawOsc(double hz, double phaseCycles = 0.0);
  double next();

 private:
  double phase_, step_;  // in cycles
};

// xorshift32 white noise in -1..1; the same seed always gives the same hiss.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  float next();

 private:
  std::uint32_t state_;
};

// Mixes two numbers into a well-spread seed (for one noise source per note).
std::uint32_t mixSeed(std::uint32_t a, std::uint32_t b);

}  // namespace synth
