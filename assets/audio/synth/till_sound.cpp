// A dish served and paid for: two coins dropping into the till and its little bell, 0.8 s.
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/score.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

StereoBuffer tillSound() {
  constexpr double kSeconds = 0.8;
  Mixer mix(static_cast<std::size_t>(kSeconds * kSampleRate), Edge::clip, {});
  mix.addAt(0.0, glockenspiel({.hz = hzOf(100), .velocity = 0.7f}), 0.6f, -0.2f, 0.15f);  // E7
  mix.addAt(0.07, glockenspiel({.hz = hzOf(103), .velocity = 0.6f}), 0.5f, 0.2f, 0.15f);  // G7
  mix.addAt(0.16, bell({.hz = hzOf(96), .velocity = 0.9f}), 1.0f, 0.0f, 0.3f);            // C7
  StereoBuffer out = mix.mixdown({.size = 0.5f, .damping = 0.3f}, {});
  out.fadeOut(0.3);
  return out;
}

}  // namespace synth
