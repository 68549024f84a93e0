// A light typewriter tick, 45 ms: the type bar strikes, then a faint rattle as it falls back.
#include <cmath>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/envelope.h"
#include "assets/audio/synth/filters.h"
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/oscillators.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

StereoBuffer typingSound() {
  constexpr double kSeconds = 0.045;
  constexpr double kReturn = 0.014;  // s after the strike
  Voiced tick(framesFor(kSeconds));
  Noise noise(51);
  Biquad strike = Biquad::bandpass(3600.0, 2.5);
  Biquad rattle = Biquad::bandpass(5200.0, 3.0);
  SineOsc platen(240.0);
  for (std::size_t n = 0; n < tick.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const float hiss = noise.next();
    double s =
        strike.process(hiss) * std::exp(-t / 0.003) + 0.45 * platen.next() * std::exp(-t / 0.006);
    const double back = rattle.process(hiss);
    if (t >= kReturn) s += 0.35 * back * std::exp(-(t - kReturn) / 0.003);
    tick[n] = static_cast<float>(s);
  }
  fadeEdges(tick, 0.0005, 0.01);
  Mixer mix(tick.size(), Edge::clip, {});
  mix.addAt(0.0, tick, 1.0f, 0.0f, 0.0f);
  return mix.mixdown({}, {});
}

}  // namespace synth
