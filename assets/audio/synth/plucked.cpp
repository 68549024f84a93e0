#include <algorithm>
#include <cmath>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/envelope.h"
#include "assets/audio/synth/filters.h"
#include "assets/audio/synth/instruments.h"
#include "assets/audio/synth/oscillators.h"

namespace synth {

namespace {

struct StringTone {
  double ringSeconds;   // time to fall 60 dB while held
  double pickHz;        // brightness of the pluck
  double pickPosition;  // 0..0.5 of the string length from the bridge
  double muteSeconds;   // how fast the finger stops it after the held time
  double toneHz;        // body low-pass
};

// The delay line is the output itself: y[n] = pluck[n] + g * average(y[n-D], y[n-D-1]), with a
// fractional D so high notes stay in tune.
Voiced pluckedString(const Voice& v, const StringTone& tone) {
  const double period = kSampleRate / v.hz - 0.5;  // the two-point average adds half a frame
  const auto whole = static_cast<std::size_t>(period);
  const double frac = period - whole;
  const double loss = std::pow(10.0, -3.0 / (v.hz * tone.ringSeconds));
  const std::size_t length = framesFor(v.seconds + tone.muteSeconds);
  const std::size_t held = framesFor(v.seconds);

  Voiced pluck(whole + 1);
  Noise noise(v.seed);
  Biquad soften = Biquad::lowpass(tone.pickHz * (0.6 + 0.6 * v.velocity));
  for (float& s : pluck) s = soften.process(noise.next()) * v.velocity;
  const auto comb = static_cast<std::size_t>(tone.pickPosition * whole);
  // Plucking away from the bridge cancels the harmonics that have a node at that point.
  if (comb > 0) {
    for (std::size_t i = pluck.size(); i-- > comb;) pluck[i] -= pluck[i - comb];
  }

  Voiced out(length);
  auto past = [&](std::size_t n, std::size_t back) {
    return n >= back ? static_cast<double>(out[n - back]) : 0.0;
  };
  Biquad body = Biquad::lowpass(tone.toneHz);
  for (std::size_t n = 0; n < length; ++n) {
    const double delayed = (1.0 - frac) * past(n, whole) + frac * past(n, whole + 1);
    const double delayed2 = (1.0 - frac) * past(n, whole + 1) + frac * past(n, whole + 2);
    const double in = n < pluck.size() ? pluck[n] : 0.0;
    out[n] = static_cast<float>(in + loss * 0.5 * (delayed + delayed2));
  }
  for (std::size_t n = 0; n < length; ++n) {
    const double mute =
        n < held ? 1.0
                 : 1.0 - static_cast<double>(n - held) / std::max<std::size_t>(1, length - held);
    out[n] = body.process(out[n]) * static_cast<float>(mute * mute);
  }
  fadeEdges(out, 0.0015, 0.004);
  return out;
}

}  // namespace

Voiced ukulele(const Voice& v) {
  return pluckedString(v, {.ringSeconds = 1.3,
                           .pickHz = 4200.0,
                           .pickPosition = 0.22,
                           .muteSeconds = 0.12,
                           .toneHz = 5200.0});
}

Voiced pizzicato(const Voice& v) {
  return pluckedString(v, {.ringSeconds = 0.45,
                           .pickHz = 2200.0,
                           .pickPosition = 0.3,
                           .muteSeconds = 0.08,
                           .toneHz = 3000.0});
}

}  // namespace synth
