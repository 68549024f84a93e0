// Menus and planning: C major at 80 BPM, eight bars (24 s). A warm pad and a soft electric piano
// rocking through the chords, a slow tune on top, a round bass and a quiet double pulse.
#include <cmath>

#include "assets/audio/synth/arrangement.h"
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

namespace {

// A beat lasts 0.75 s, so the 32 beats of kBeats make 24 s.
constexpr Tempo kTempo{.bpm = 80.0};
constexpr int kBars = 8;
constexpr double kBeats = kBars * 4.0;

constexpr const char* kChords =
    "C3+G3+B3+E4:4 | A2+E3+G3+C4 | F2+C3+E3+A3 | G2+D3+E3+B3 "
    "| C3+G3+B3+E4 | E2+B2+D3+G3 | F2+C3+E3+A3 | G2+D3+F3+C4:2 G2+D3+F3+B3";

// These chords change together with kChords. In the last bar both hold a C for 2 beats and then
// let it fall to B, so edit the two strings as a pair.
constexpr const char* kPadChords =
    "E4+G4+B4:4 | C4+E4+G4 | C4+E4+A4 | B3+D4+G4 "
    "| E4+G4+B4 | D4+G4+B4 | C4+F4+A4 | C4+F4+G4:2 B3+D4+G4";

constexpr const char* kTune =
    "E5:1.5 G5:0.5 B5:1 A5 | G5:2 E5:1 C5 | A5:1.5 G5:0.5 F5:1 E5 | D5:3 r:1 "
    "| E5:1 G5 C6:1.5 B5:0.5 | B5:2 G5:1 E5 | F5:1 A5 G5 E5 | D5:2 C5:1 D5";

constexpr const char* kBass =
    "C3:2.5 G2:1.5 | A2:2.5 E2:1.5 | F2:2.5 C3:1.5 | G2:2.5 D3:1.5 "
    "| C3:2.5 G2:1.5 | E2:2.5 B2:1.5 | F2:2.5 C3:1.5 | G2:2 G2:2";

// Lub-dub, once a bar.
constexpr const char* kPulseBar = "x:0.5 x':3.5";

// Eight steps of 0.5 beat fill one bar. The values run from 1 to 4, and each chord in kChords has
// four notes.
constexpr int kRock[] = {1, 2, 3, 2, 4, 3, 2, 3};

}  // namespace

StereoBuffer heartbeatMusic() {
  // Edge::wrap makes the buffer one turn of the loop. The last pad chord is held until 24 s and
  // needs another 1.6 s to release, a tail that belongs over the opening bars.
  Mixer mix(static_cast<std::size_t>(std::lround(kTempo.frameAt(kBeats))), Edge::wrap, kTempo);
  mix.add({.instrument = warmPad,
           .notes = phrase(0, kPadChords, 0.6f),
           .gain = 0.22f,
           .pan = -0.1f,
           .reverb = 0.5f,
           .seed = 21});
  mix.add({.instrument = electricPiano,
           .notes = arpeggiate(phrase(0, kChords), kRock, 0.5, 0.4f),
           .gain = 0.3f,
           .pan = -0.25f,
           .reverb = 0.35f,
           .echo = 0.2f,
           .seed = 22});
  mix.add({.instrument = electricPiano,
           .notes = phrase(0, kTune, 0.7f),
           .gain = 0.45f,
           .pan = 0.2f,
           .reverb = 0.4f,
           .echo = 0.25f,
           .seed = 23});
  mix.add({.instrument = softBass,
           .notes = phrase(0, kBass, 0.6f),
           .gain = 0.4f,
           .reverb = 0.1f,
           .seed = 24});
  mix.add({.instrument = softKick,
           .notes = repeatBar(kPulseBar, kBars, 4, 0.5f),
           .gain = 0.3f,
           .seed = 25});
  // An echo of 1.5 beats is 1.125 s, and the 2500 Hz tone setting makes its repeats duller than
  // the default would.
  return mix.mixdown(
      {.size = 0.84f, .damping = 0.55f},
      {.seconds = kTempo.secondsBetween(0, 1.5), .feedback = 0.35f, .toneHz = 2500.0});
}

}  // namespace synth
