/*
 * Synthesises short percussion voices whose lengths are fixed, whatever the held time of the note.
 * The brushes, shaker and clap share one path: seeded noise goes through a filter, is scaled by a
 * loudness curve and velocity, and gets faded edges. The kick instead sweeps a sine downwards in
 * pitch.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/audio/synth/buffer.h"
#include "assets/audio/synth/envelope.h"
#include "assets/audio/synth/filters.h"
#include "assets/audio/synth/instruments.h"
#include "assets/audio/synth/oscillators.h"

namespace synth {

namespace {

// Filtered noise under an envelope given as a function of time in seconds.
template <class Shape>
Voiced hiss(const Voice& v, double seconds, Biquad filter, Shape shape) {
  // The filter arrives by value, so each hit starts with its own copy of the filter history.
  Voiced out(framesFor(seconds));
  Noise noise(v.seed);
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    out[n] = filter.process(noise.next()) * static_cast<float>(shape(t) * v.velocity);
  }
  fadeEdges(out, 0.0008, 0.01);
  return out;
}

}  // namespace

Voiced brushTap(const Voice& v) {
  return hiss(v, 0.12, Biquad::bandpass(5200.0, 0.8),
              [](double t) { return std::exp(-t / 0.022); });
}

Voiced brushSwish(const Voice& v) {
  return hiss(v, 0.36, Biquad::bandpass(3400.0, 0.5), [](double t) {
    const double rise = std::min(1.0, t / 0.03);
    return 0.8 * rise * rise * std::exp(-t / 0.09);
  });
}

Voiced shaker(const Voice& v) {
  return hiss(v, 0.09, Biquad::highpass(6500.0),
              [](double t) { return std::min(1.0, t / 0.006) * std::exp(-t / 0.028); });
}

Voiced clap(const Voice& v) {
  // Three quick slaps, as several hands never meet at once, then the room.
  return hiss(v, 0.3, Biquad::bandpass(1300.0, 1.1), [](double t) {
    double level = 0.0;
    for (double at : {0.0, 0.009, 0.019}) {
      // Without the test a slap would be huge before its time: at t = 0 the one due at 0.019 would
      // add exp(4.75), about 115.
      if (t >= at) level += std::exp(-(t - at) / 0.004);
    }
    if (t >= 0.027) level += 0.7 * std::exp(-(t - 0.027) / 0.07);
    return 1.6 * level;
  });
}

Voiced softKick(const Voice& v) {
  Voiced out(framesFor(0.45));
  double phase = 0.0;
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    const double hz = 48.0 + 70.0 * std::exp(-t / 0.035);
    // The pitch falls from 118 Hz towards 48 Hz, so phase is summed sample by sample, in cycles;
    // multiplying the current pitch by t would bend the sweep.
    phase += hz / kSampleRate;
    out[n] = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase) * std::exp(-t / 0.14) *
                                v.velocity);
  }
  fadeEdges(out, 0.002, 0.02);
  return out;
}

}  // namespace synth
