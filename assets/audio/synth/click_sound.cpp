// A soft UI click, 45 ms: a short wooden knock with a breath of noise on top.
#include <cmath>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/envelope.h"
#include "assets/audio/synth/filters.h"
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/oscillators.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

StereoBuffer clickSound() {
  constexpr double kSeconds = 0.045;
  Voiced knock(framesFor(kSeconds));
  SineOsc body(1750.0), low(620.0);
  Noise noise(41);
  Biquad air = Biquad::bandpass(3200.0, 1.2);
  // The noise dies away fastest, with a 2 ms time constant against 5 and 8 ms for the two sines,
  // so it colours only the attack.
  for (std::size_t n = 0; n < knock.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    knock[n] = static_cast<float>(0.6 * body.next() * std::exp(-t / 0.005) +
                                  0.5 * low.next() * std::exp(-t / 0.008) +
                                  0.35 * air.process(noise.next()) * std::exp(-t / 0.002));
  }
  fadeEdges(knock, 0.0008, 0.012);
  Mixer mix(knock.size(), Edge::clip, {});
  // With the reverb level at 0 neither send receives anything, so the default settings given to
  // mixdown leave just the dry knock in the centre.
  mix.addAt(0.0, knock, 1.0f, 0.0f, 0.0f);
  return mix.mixdown({}, {});
}

}  // namespace synth
