/*
 * Turns times in seconds into loudness values and frame counts, so that instruments can size a
 * voice, shape it and then smooth its ends.
 */
#include "assets/audio/synth/envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/audio/synth/buffer.h"

namespace synth {

namespace {

double heldLevel(const Adsr& e, double t) {
  if (t < e.attack) return t / e.attack;
  return e.sustain + (1.0 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
}

}  // namespace

double Adsr::at(double t, double held) const {
  if (t < 0.0) return 0.0;
  if (t < held) return heldLevel(*this, t);
  if (t >= held + release) return 0.0;
  // The release starts from whatever level the note had reached: with a 0.9 s attack and 0.45 s
  // held, it falls from 0.5. A zero release returns above, before this division.
  return heldLevel(*this, held) * (1.0 - (t - held) / release);
}

void fadeEdges(std::vector<float>& voice, double fadeInSeconds, double fadeOutSeconds) {
  const std::size_t n = voice.size();
  const std::size_t in = std::min(n, static_cast<std::size_t>(fadeInSeconds * kSampleRate));
  const std::size_t out = std::min(n, static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
  for (std::size_t i = 0; i < in; ++i) {
    voice[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / in));
  }
  for (std::size_t i = 0; i < out; ++i) {
    voice[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / out));
  }
}

std::size_t framesFor(double seconds) {
  // The minimum of one frame matters to Echo, which reads its delay line without checking for an
  // empty one.
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(seconds * kSampleRate)));
}

}  // namespace synth
