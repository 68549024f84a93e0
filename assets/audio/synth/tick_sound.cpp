// One of the last ten seconds of the day: a short, dry woodblock tick, 0.12 s.
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/score.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

StereoBuffer tickSound() {
  constexpr double kSeconds = 0.12;
  Mixer mix(static_cast<std::size_t>(kSeconds * kSampleRate), Edge::clip, {});
  mix.addAt(0.0, marimba({.hz = hzOf(88), .seconds = 0.05, .velocity = 0.9f}), 1.0f, 0.0f, 0.0f);
  StereoBuffer out = mix.mixdown({}, {});
  out.fadeOut(0.05);
  return out;
}

}  // namespace synth
