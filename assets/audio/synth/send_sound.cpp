// A waiter sent off by a tap, 120 ms: two soft wooden knocks a fifth apart, rising, so an order
// given sounds unlike the plain click of a tap that does nothing.
#include <cmath>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/envelope.h"
#include "assets/audio/synth/filters.h"
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/oscillators.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

namespace {
Voiced knock(double hz, double seconds, unsigned seed) {
  Voiced out(framesFor(seconds));
  SineOsc body(hz), low(hz / 2.8);
  Noise noise(seed);
  Biquad air = Biquad::bandpass(hz * 1.8, 1.2);
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    out[n] = static_cast<float>(0.6 * body.next() * std::exp(-t / 0.012) +
                                0.4 * low.next() * std::exp(-t / 0.010) +
                                0.25 * air.process(noise.next()) * std::exp(-t / 0.002));
  }
  fadeEdges(out, 0.0008, 0.02);
  return out;
}
}  // namespace

StereoBuffer sendSound() {
  constexpr double kSeconds = 0.12;
  Mixer mix(framesFor(kSeconds), Edge::clip, {});
  mix.addAt(0.0, knock(1100.0, 0.05, 43), 0.8f, 0.0f, 0.0f);
  mix.addAt(0.055, knock(1650.0, 0.06, 47), 1.0f, 0.0f, 0.0f);
  return mix.mixdown({}, {});
}

}  // namespace synth
