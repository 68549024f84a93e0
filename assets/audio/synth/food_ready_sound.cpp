// A dish is ready: one bright ding with a high glint, 0.7 s.
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/score.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

StereoBuffer foodReadySound() {
  constexpr double kSeconds = 0.7;
  Mixer mix(static_cast<std::size_t>(kSeconds * kSampleRate), Edge::clip, {});
  mix.addAt(0.0, glockenspiel({.hz = hzOf(93), .velocity = 1.0f}), 1.0f, 0.0f, 0.25f);  // A6
  mix.addAt(0.0, bell({.hz = hzOf(105), .velocity = 0.5f}), 0.25f, 0.0f, 0.25f);        // A7
  StereoBuffer out = mix.mixdown({.size = 0.65f, .damping = 0.3f}, {});
  out.fadeOut(0.25);
  return out;
}

}  // namespace synth
