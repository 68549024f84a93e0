// The shop day: G major, a light shuffle at 124 BPM, sixteen bars (about 31 s). Marimba tune over
// a strummed ukulele, pizzicato answers in the second half, round bass and brushes.
#include <cmath>

#include "assets/audio/synth/arrangement.h"
#include "assets/audio/synth/mixer.h"
#include "assets/audio/synth/tracks.h"

namespace synth {

namespace {

// At 124 BPM a beat lasts about 0.484 s, so the 64 beats of kBeats come to about 30.97 s. The loop
// length, the note times and the echo delay all derive from this tempo, so changing it moves them
// together.
constexpr Tempo kTempo{.bpm = 124.0, .swing = 0.57};
constexpr int kBars = 16;
constexpr double kBeats = kBars * 4.0;

constexpr const char* kTune =
    "B4:0.5 D5 G5:1 F#5:0.5 E5 D5:1 | E5:0.5 G5 B5:1 A5:0.5 G5 E5:1 "
    "| E5:0.5 E5' G5 E5 D5:1 C5 | D5:1.5 A4:0.5 B4 C5 D5:1 "
    "| B4:0.5 D5 G5:1 A5:0.5 B5 G5:1 | E5:0.5 F#5 G5 E5 B4:1 r "
    "| C5:0.5 E5 A5:1 F#5:0.5 E5 D5 C5 | B4:1 G4 r:2 "
    "| G5:0.5 E5 C5 E5 G5:1 A5 | F#5:0.5 D5 A4 D5 F#5:1 A5 "
    "| B5:1 A5:0.5 F#5 D5:1 F#5 | G5:1.5 F#5:0.5 E5:2 "
    "| E5:0.5 G5 C6:1 B5:0.5 A5 G5:1 | F#5:0.5 A5 D6:1 C6:0.5 B5 A5:1 "
    "| C6:1 B5:0.5 A5 E5:1 C5 | D5:0.5 F#5 A5 C6 B5 A5 F#5 A4";

// One chord to a bar, except for two in the seventh. The closing D, F# and C pull back to the G
// chord that opens the loop.
constexpr const char* kChords =
    "D4+G4+B4:4 | E4+G4+B4 | E4+G4+C5 | D4+F#4+A4 | D4+G4+B4 | E4+G4+B4 "
    "| E4+A4+C5:2 D4+F#4+A4 | D4+G4+B4:4 "
    "| E4+G4+C5 | D4+F#4+A4 | D4+F#4+B4 | E4+G4+B4 | E4+G4+C5 | D4+F#4+A4 | E4+A4+C5 "
    "| D4+F#4+C5";

// Several bars end a semitone away from the next root, such as D#2 before E2 and C#3 before D3.
// The last bar walks down to F#2, which leads into the G2 at the top of the loop.
constexpr const char* kBass =
    "G2:0.75 r:0.75 G2:0.5 D3:0.75 r:0.75 D#2:0.5 | E2:0.75 r:0.75 E2:0.5 B2:0.75 r:0.75 B2:0.5 "
    "| C3:0.75 r:0.75 C3:0.5 G2:0.75 r:0.75 C#3:0.5 | D3:0.75 r:0.75 D3:0.5 A2:0.75 r:0.75 F#2:0.5 "
    "| G2:0.75 r:0.75 G2:0.5 D3:0.75 r:0.75 D#2:0.5 | E2:0.75 r:0.75 E2:0.5 B2:0.75 r:0.75 B2:0.5 "
    "| A2:0.75 r:0.75 A2:0.5 D3:0.75 r:0.75 D3:0.5 | G2:0.75 r:0.75 G2:0.5 A2:1 B2 "
    "| C3:0.75 r:0.75 C3:0.5 G2:0.75 r:0.75 G2:0.5 | D3:0.75 r:0.75 D3:0.5 A2:0.75 r:0.75 A#2:0.5 "
    "| B2:0.75 r:0.75 B2:0.5 F#2:0.75 r:0.75 F#2:0.5 | E2:0.75 r:0.75 E2:0.5 B2:0.75 r:0.75 B2:0.5 "
    "| C3:0.75 r:0.75 C3:0.5 G2:0.75 r:0.75 G2:0.5 | D3:0.75 r:0.75 D3:0.5 A2:0.75 r:0.75 A2:0.5 "
    "| A2:0.75 r:0.75 A2:0.5 E2:0.75 r:0.75 E2:0.5 | D2:0.75 r:0.75 D2:0.5 D3:0.5 C3 A2 F#2";

// Answers on the off-beats in the second half.
constexpr const char* kPizzicato =
    "r:0.5 G4 r E4 r G4 r C5 | r F#4 r D4 r F#4 r A4 | r F#4 r D4 r F#4 r B4 "
    "| r G4 r E4 r G4 r B4 | r G4 r E4 r G4 r C5 | r A4 r F#4 r A4 r D5 "
    "| r A4 r E4 r A4 r C5 | r C5 r A4 r F#4 r D4";

// The offsets stay below 4 beats, the length of a bar. The flag is true for the strokes that fall
// on a half beat, and beat 2.0 has no stroke of its own.
constexpr Stroke kStrum[] = {{0.0, 0.85f, false}, {1.0, 0.55f, false}, {1.5, 0.6f, true},
                             {2.5, 0.6f, true},   {3.0, 0.5f, false},  {3.5, 0.55f, true}};

constexpr const char* kBrushBar = "x:0.5 x' x x' x x' x x'";
// The opening rest puts the swishes on beats 1 and 3, counted from 0, between the kicks on 0 and
// 2.
constexpr const char* kSwishBar = "r:1 x r x";
constexpr const char* kKickBar = "x:2 x";

}  // namespace

StereoBuffer cafeMusic() {
  Mixer mix(static_cast<std::size_t>(std::lround(kTempo.frameAt(kBeats))), Edge::wrap, kTempo);
  mix.add({.instrument = marimba,
           .notes = phrase(0, kTune, 0.8f),
           .gain = 0.6f,
           .pan = 0.15f,
           .reverb = 0.3f,
           .echo = 0.12f,
           .seed = 11});
  mix.add({.instrument = ukulele,
           .notes = strum(phrase(0, kChords, 0.7f), kStrum, 0.03),
           .gain = 0.32f,
           .pan = -0.3f,
           .reverb = 0.2f,
           .seed = 12});
  std::vector<Note> answers;
  // The phrase covers only eight bars, so it is moved by 64 / 2 = 32 beats to start with the
  // ninth.
  appendShifted(answers, phrase(0, kPizzicato, 0.7f), kBeats / 2);
  mix.add({.instrument = pizzicato,
           .notes = answers,
           .gain = 0.4f,
           .pan = 0.45f,
           .reverb = 0.3f,
           .echo = 0.15f,
           .seed = 13});
  mix.add({.instrument = softBass,
           .notes = phrase(0, kBass, 0.75f),
           .gain = 0.45f,
           .reverb = 0.05f,
           .seed = 14});
  mix.add({.instrument = softKick,
           .notes = repeatBar(kKickBar, kBars, 4, 0.7f),
           .gain = 0.35f,
           .seed = 15});
  mix.add({.instrument = brushTap,
           .notes = repeatBar(kBrushBar, kBars, 4, 0.6f),
           .gain = 0.16f,
           .pan = 0.25f,
           .reverb = 0.15f,
           .seed = 16});
  mix.add({.instrument = brushSwish,
           .notes = repeatBar(kSwishBar, kBars, 4, 0.7f),
           .gain = 0.2f,
           .pan = -0.1f,
           .reverb = 0.2f,
           .seed = 17});
  // Taking the delay from the tempo keeps the repeats tied to the beat; 0.75 beat is about 0.363 s
  // before swing.
  return mix.mixdown({.size = 0.78f, .damping = 0.45f},
                     {.seconds = kTempo.secondsBetween(0, 0.75), .feedback = 0.3f});
}

}  // namespace synth
