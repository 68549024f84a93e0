// The shop closes for the day: a rising arpeggio on the marimba that lands on a bell, 1.6 s.
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/score.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

StereoBuffer closingSound() {
  constexpr double kSeconds = 1.6;
  Mixer mix(static_cast<std::size_t>(kSeconds * kSampleRate), Edge::clip, {});
  const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i)
    mix.addAt(0.12 * i, marimba({.hz = hzOf(notes[i]), .seconds = 0.2, .velocity = 0.8f}), 0.8f,
              -0.3f + 0.2f * static_cast<float>(i), 0.3f);
  mix.addAt(0.5, bell({.hz = hzOf(88), .velocity = 0.7f}), 0.7f, 0.0f, 0.35f);  // E6
  StereoBuffer out = mix.mixdown({.size = 0.7f, .damping = 0.3f}, {});
  out.fadeOut(0.4);
  return out;
}

}  // namespace synth
