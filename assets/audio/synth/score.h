#pragma once
// Notes on a beat grid, the tempo that maps beats to frames, and a terse text form for phrases.
#include <string_view>
#include <vector>

namespace synth {

struct Note {
  double beat = 0.0;   // start, in beats from the top of the piece
  double beats = 1.0;  // how long it is held
  int pitch = 60;      // MIDI number, 69 = A4 = 440 Hz
  float velocity = 0.8f;
};

struct Tempo {
  double bpm = 120.0;
  // Where the second eighth of each beat falls, as a fraction of the beat: 0.5 is straight,
  // about 0.58 a light shuffle.
  double swing = 0.5;

  double frameAt(double beat) const;
  double secondsBetween(double fromBeat, double toBeat) const;
};

double hzOf(int pitch);

// Reads a phrase written as space-separated tokens, starting at `beat`:
//   "E5:0.5"    a note and its length in beats (the length carries over to later tokens)
//   "C4+E4+G4"  a chord, "r" a rest, "x" an unpitched hit (drums; pitch 60)
//   "|"         a bar line, ignored
//   mark "!"    accent (velocity x 1.25, at most 1), mark "'" ghost (velocity x 0.5), after
//               the name or the length
// Pitch names are A-G with an optional '#' or 'b' and an octave 0-9. A malformed token throws
// std::invalid_argument: scores are ours, so a typo must stop the build.
std::vector<Note> phrase(double beat, std::string_view text, float velocity = 0.8f);

// Total length in beats of a phrase text (the beat after its last token).
double phraseBeats(std::string_view text);

// Shifts every note by `beats` and appends them to `into`.
void appendShifted(std::vector<Note>& into, const std::vector<Note>& notes, double beats);

}  // namespace synth
