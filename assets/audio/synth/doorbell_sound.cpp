// The shop door bell: two bright bells a major third apart, falling, ringing out into the room;
// 1.1 s.
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/score.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

StereoBuffer doorbellSound() {
  constexpr double kSeconds = 1.1;
  Mixer mix(static_cast<std::size_t>(kSeconds * kSampleRate), Edge::clip, {});
  mix.addAt(0.0, bell({.hz = hzOf(88), .velocity = 0.9f}), 1.0f, 0.0f, 0.35f);   // E6
  mix.addAt(0.3, bell({.hz = hzOf(84), .velocity = 0.85f}), 1.0f, 0.0f, 0.35f);  // C6
  StereoBuffer out = mix.mixdown({.size = 0.7f, .damping = 0.3f}, {});
  out.fadeOut(0.35);
  return out;
}

}  // namespace synth
