#pragma once
// Ways of playing a chord track: strums, arpeggios, bass bounces and repeated drum bars.
#include <span>
#include <string_view>
#include <vector>

#include "assets/audio/synth/score.h"

namespace synth {

// One stroke of a strum pattern, at `offset` beats into the chord.
struct Stroke {
  double offset;
  float velocity;
  bool up;  // an up-stroke meets the strings high to low
};

// Plays each chord of `chords` (notes that start together) with the strokes of `pattern` that
// fall inside it; the strings of one stroke are `spreadBeats` apart and ring to the next stroke.
std::vector<Note> strum(const std::vector<Note>& chords, std::span<const Stroke> pattern,
                        double spreadBeats);

// Walks through each chord's notes (lowest first, index wraps an octave up) in steps of
// `stepBeats`, picking the notes by `order`.
std::vector<Note> arpeggiate(const std::vector<Note>& chords, std::span<const int> order,
                             double stepBeats, float velocity);

// Fills each note's length with `stepBeats` repeats that alternate its pitch and its octave.
std::vector<Note> octaveBounce(const std::vector<Note>& roots, double stepBeats);

// `bar` (a phrase of `barBeats` beats) played `times` times from beat 0.
std::vector<Note> repeatBar(std::string_view bar, int times, double barBeats, float velocity);

}  // namespace synth
