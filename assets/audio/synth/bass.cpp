#include <cmath>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/envelope.h"
#include "assets/audio/synth/instruments.h"
#include "assets/audio/synth/oscillators.h"

namespace synth {

Voiced softBass(const Voice& v) {
  const Adsr env{.attack = 0.008, .decay = 0.35, .sustain = 0.55, .release = 0.09};
  Voiced out(framesFor(env.length(v.seconds)));
  SineOsc first(v.hz), second(v.hz * 2.0), third(v.hz * 3.0);
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    // The upper harmonics fade faster, so the note thumps and then settles into a hum.
    const double bite = std::exp(-t / 0.12);
    const double raw =
        first.next() + (0.2 + 0.25 * bite) * second.next() + 0.12 * bite * third.next();
    out[n] = static_cast<float>(std::tanh(1.3 * raw) * env.at(t, v.seconds) * v.velocity);
  }
  fadeEdges(out, 0.003, 0.01);
  return out;
}

}  // namespace synth
