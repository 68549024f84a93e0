/*
 * Turns written-out chords, bass roots and drum bars into the notes an instrument plays. strum and
 * arpeggiate first regroup a flat note list with chordsOf, then place new notes relative to each
 * chord's beat. octaveBounce works on single notes, and repeatBar parses a bar once and copies it
 * along the timeline. Times and lengths are in beats throughout, so tempo plays no part here.
 */
#include "assets/audio/synth/arrangement.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

struct Chord {
  double beat;
  double beats;
  std::vector<int> pitches;  // low to high
  float velocity;
};

std::vector<Chord> chordsOf(const std::vector<Note>& notes) {
  std::vector<Chord> chords;
  for (const Note& n : notes) {
    // Notes join a chord only when they are neighbours in the list with exactly the same beat. The
    // chord's length and velocity come from its first note.
    if (chords.empty() || chords.back().beat != n.beat) {
      chords.push_back({n.beat, n.beats, {}, n.velocity});
    }
    chords.back().pitches.push_back(n.pitch);
  }
  for (Chord& c : chords) std::sort(c.pitches.begin(), c.pitches.end());
  return chords;
}

}  // namespace

std::vector<Note> strum(const std::vector<Note>& chords, std::span<const Stroke> pattern,
                        double spreadBeats) {
  std::vector<Note> notes;
  for (const Chord& chord : chordsOf(chords)) {
    for (std::size_t s = 0; s < pattern.size(); ++s) {
      const Stroke& stroke = pattern[s];
      // Relies on the pattern being sorted by offset. The pattern starts afresh with each chord
      // and does not repeat inside a long one.
      if (stroke.offset >= chord.beats) break;
      const double next =
          s + 1 < pattern.size() ? std::min(pattern[s + 1].offset, chord.beats) : chord.beats;
      const std::size_t count = chord.pitches.size();
      for (std::size_t k = 0; k < count; ++k) {
        const int pitch = chord.pitches[stroke.up ? count - 1 - k : k];
        // k counts strings in the order they are struck, so an up-stroke delays the low ones.
        // Subtracting at from next below makes all strings of the stroke end together.
        const double at = stroke.offset + spreadBeats * static_cast<double>(k);
        // Later strings of a stroke are hit a little softer.
        const float velocity = stroke.velocity * chord.velocity * (1.0f - 0.08f * k);
        notes.push_back({chord.beat + at, next - at, pitch, velocity});
      }
    }
  }
  return notes;
}

std::vector<Note> arpeggiate(const std::vector<Note>& chords, std::span<const int> order,
                             double stepBeats, float velocity) {
  std::vector<Note> notes;
  for (const Chord& chord : chordsOf(chords)) {
    const int count = static_cast<int>(chord.pitches.size());
    // Rounded, because a quotient such as 2.9999 would lose a step if it were cut.
    const auto steps = static_cast<int>(std::lround(chord.beats / stepBeats));
    for (int i = 0; i < steps; ++i) {
      const int k = order[static_cast<std::size_t>(i) % order.size()];
      // With three pitches, k = 4 picks index 1 and adds 12 semitones. Entries of order must not
      // be negative, and order must not be empty.
      const int pitch = chord.pitches[static_cast<std::size_t>(k % count)] + 12 * (k / count);
      notes.push_back({chord.beat + i * stepBeats, stepBeats * 1.6, pitch, velocity});
    }
  }
  return notes;
}

std::vector<Note> octaveBounce(const std::vector<Note>& roots, double stepBeats) {
  std::vector<Note> notes;
  for (const Note& root : roots) {
    const auto steps = static_cast<int>(std::lround(root.beats / stepBeats));
    for (int i = 0; i < steps; ++i) {
      const float accent = i % 2 == 0 ? 1.0f : 0.75f;
      // The 0.8 leaves a gap between notes; arpeggiate uses 1.6 so that its notes overlap.
      notes.push_back({root.beat + i * stepBeats, stepBeats * 0.8, root.pitch + 12 * (i % 2),
                       root.velocity * accent});
    }
  }
  return notes;
}

std::vector<Note> repeatBar(std::string_view bar, int times, double barBeats, float velocity) {
  const std::vector<Note> one = phrase(0.0, bar, velocity);
  std::vector<Note> notes;
  for (int i = 0; i < times; ++i) appendShifted(notes, one, i * barBeats);
  return notes;
}

}  // namespace synth
