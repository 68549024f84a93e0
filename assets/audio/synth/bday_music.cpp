// The festival: D major at 144 BPM, twelve bars (20 s). Bells with a glockenspiel sparkle,
// off-beat ukulele stabs, a bouncing octave bass, claps on two and four.
#include <cmath>

#include "assets/audio/synth/arrangement.h"
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

namespace {

constexpr Tempo kTempo{.bpm = 144.0};
constexpr int kBars = 12;
// 48 beats, which at 144 a minute last 48 * 60 / 144 = 20 seconds.
constexpr double kBeats = kBars * 4.0;

// Each bar must add up to four beats, with a length holding until the next one is written: the
// first is 0.5 + 0.5 + 1 + 1 + 1. A bar that is off would shift the rest of the tune against the
// other parts.
constexpr const char* kTune =
    "A4:0.5 D5 F#5:1 A5 F#5 | G5:0.5 F#5 E5 D5 B4:1 D5 | C#5:0.5 E5 A5:1 G5:0.5 F#5 E5:1 "
    "| F#5:1.5 E5:0.5 D5:2 | B4:0.5 D5 F#5 B5 A5:1 F#5 | G5:1 B5 D6:1.5 B5:0.5 "
    "| G#5:0.5 B5 E6:1 D6:0.5 B5 G#5:1 | A5:1 C#6 E6! r "
    "| D6:0.5 B5 G5 B5 D6:1 E6 | C#6:0.5 A5 E5 A5 C#6:1 D6 | C#6:1 A5 B5 F#5 "
    "| G5:0.5 F#5 E5 G5 A5 G5 E5 C#5";

constexpr const char* kChords =
    "D4+F#4+A4:4 | D4+G4+B4 | C#4+E4+A4 | D4+F#4+A4 | D4+F#4+B4 | D4+G4+B4 "
    "| D4+G#4+B4 | C#4+G4+A4 | D4+G4+B4 | C#4+E4+A4 | C#4+F#4+A4:2 D4+F#4+B4 "
    "| E4+G4+B4 C#4+G4+A4";

// Changes root at the same beats as kChords, twice a bar in the last two bars; edit both together.
constexpr const char* kRoots =
    "D2:4 | G2 | A2 | D2 | B2 | G2 | E2 | A2 | G2 | A2 | F#2:2 B2 | E2 A2";

// In the two-beat chords at the end strum plays just the strokes at 0.5 and 1.5, then starts over
// with the next chord, so the stabs stay off the beat.
constexpr Stroke kStabs[] = {
    {0.5, 0.8f, false}, {1.5, 0.7f, true}, {2.5, 0.8f, false}, {3.5, 0.7f, true}};

constexpr const char* kKickBar = "x:1 x:1 x:1 x:1";
constexpr const char* kClapBar = "r:1 x r x";
constexpr const char* kShakerBar = "x':0.5 x x' x x' x x' x";
constexpr const char* kClapFill = "r:1 x:1 x:0.5 x' x x!";

}  // namespace

StereoBuffer bdayMusic() {
  // The length is exactly the twelve bars, and wrapping carries the ring-out of the last notes
  // into the start of the loop.
  Mixer mix(static_cast<std::size_t>(std::lround(kTempo.frameAt(kBeats))), Edge::wrap, kTempo);
  const std::vector<Note> tune = phrase(0, kTune, 0.8f);
  mix.add({.instrument = bell,
           .notes = tune,
           .gain = 0.45f,
           .pan = 0.1f,
           .reverb = 0.35f,
           .echo = 0.15f,
           .seed = 31});
  // The sparkle joins an octave up from bar five.
  std::vector<Note> sparkle;
  // Taken by value, so raising and softening a note leaves the bell's tune as it was. Beat 16 is
  // the end of four bars of four.
  for (Note n : tune) {
    if (n.beat < 16.0) continue;
    n.pitch += 12;
    n.velocity *= 0.6f;
    sparkle.push_back(n);
  }
  mix.add({.instrument = glockenspiel,
           .notes = sparkle,
           .gain = 0.14f,
           .pan = -0.35f,
           .reverb = 0.4f,
           .echo = 0.2f,
           .seed = 32});
  // A spread of 0.02 beats is about 8 ms between strings at this tempo.
  mix.add({.instrument = ukulele,
           .notes = strum(phrase(0, kChords, 0.7f), kStabs, 0.02),
           .gain = 0.3f,
           .pan = -0.3f,
           .reverb = 0.2f,
           .seed = 33});
  mix.add({.instrument = softBass,
           .notes = octaveBounce(phrase(0, kRoots, 0.7f), 0.5),
           .gain = 0.45f,
           .reverb = 0.05f,
           .seed = 34});
  mix.add({.instrument = softKick,
           .notes = repeatBar(kKickBar, kBars, 4, 0.7f),
           .gain = 0.4f,
           .seed = 35});
  // One bar short, so that the fill takes the place of the plain claps in the last bar, from beat
  // 44.
  std::vector<Note> claps = repeatBar(kClapBar, kBars - 1, 4, 0.7f);
  appendShifted(claps, phrase(0, kClapFill, 0.7f), kBeats - 4);
  mix.add(
      {.instrument = clap, .notes = claps, .gain = 0.3f, .pan = 0.05f, .reverb = 0.3f, .seed = 36});
  mix.add({.instrument = shaker,
           .notes = repeatBar(kShakerBar, kBars, 4, 0.6f),
           .gain = 0.14f,
           .pan = 0.35f,
           .reverb = 0.1f,
           .seed = 37});
  // Three quarters of a beat is 0.3125 s, which keeps the echoes in time with the music; a fixed
  // number of seconds would drift off if the tempo changed.
  return mix.mixdown({.size = 0.8f, .damping = 0.4f},
                     {.seconds = kTempo.secondsBetween(0, 0.75), .feedback = 0.3f});
}

}  // namespace synth
