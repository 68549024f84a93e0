/*
 * Builds the two keyboard voices, each lasting for the held time plus the release of its envelope.
 * The electric piano sums two slightly detuned FM pairs and adds a brief high tine. The pad sums
 * three detuned saws, then darkens them with two low-pass filters in series. Both end with short
 * edge fades.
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

Voiced electricPiano(const Voice& v) {
  const Adsr env{.attack = 0.004, .decay = 1.4, .sustain = 0.0, .release = 0.35};
  Voiced out(framesFor(env.length(v.seconds)));
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  // Two carriers a few cents apart give the gentle chorus of a tine piano.
  const double detune[] = {0.9985, 1.0015};
  for (double d : detune) {
    const double hz = v.hz * d;
    SineOsc modulator(hz);
    for (std::size_t n = 0; n < out.size(); ++n) {
      const double t = static_cast<double>(n) / kSampleRate;
      // At full velocity the index falls from 1.32 towards 0.12, so a note starts bright and
      // mellows. Softer notes start duller as well as quieter.
      const double index = 1.2 * v.velocity * std::exp(-t / 0.3) + 0.12;  // brightness
      const double carrier = std::sin(kTwoPi * hz * t + index * modulator.next());
      out[n] += static_cast<float>(0.5 * carrier * env.at(t, v.seconds) * v.velocity);
    }
  }
  // A faint metallic tine at the very start.
  SineOsc tine(v.hz * 7.0);
  // 0.2 s covers its whole ring; none on notes whose tine would sit above hearing.
  const std::size_t tineFrames = v.hz * 7.0 < 18000.0 ? std::min(out.size(), framesFor(0.2)) : 0;
  for (std::size_t n = 0; n < tineFrames; ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    out[n] += static_cast<float>(0.05 * v.velocity * tine.next() * std::exp(-t / 0.018));
  }
  fadeEdges(out, 0.002, 0.01);
  return out;
}

Voiced warmPad(const Voice& v) {
  const Adsr env{.attack = 0.9, .decay = 1.2, .sustain = 0.75, .release = 1.6};
  Voiced out(framesFor(env.length(v.seconds)));
  const double cents[] = {-8.0, 0.0, 7.0};
  // Different starting phases keep the three saw edges from lining up in one spike on the first
  // samples.
  const double phases[] = {0.13, 0.61, 0.37};
  for (int k = 0; k < 3; ++k) {
    SawOsc saw(v.hz * std::pow(2.0, cents[k] / 1200.0), phases[k]);
    for (float& s : out) s += static_cast<float>(saw.next() / 3.0);
  }
  // The cutoffs follow the pitch up to a ceiling: middle C, near 262 Hz, gets about 1047 and 1570
  // Hz, while notes above 350 Hz stay at 1400 here.
  Biquad first = Biquad::lowpass(std::min(1400.0, v.hz * 4.0), 0.6);
  Biquad second = Biquad::lowpass(std::min(2200.0, v.hz * 6.0), 0.6);
  for (std::size_t n = 0; n < out.size(); ++n) {
    const double t = static_cast<double>(n) / kSampleRate;
    out[n] = second.process(first.process(out[n])) *
             static_cast<float>(env.at(t, v.seconds) * v.velocity);
  }
  fadeEdges(out, 0.005, 0.02);
  return out;
}

}  // namespace synth
