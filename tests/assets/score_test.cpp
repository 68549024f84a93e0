/*
 * Checks the text notation for notes and the mapping from beats to audio frames. A phrase is read
 * along a running beat position, so the start of each note depends on the lengths before it.
 * Broken text throws instead of giving a shorter phrase.
 */
#include "assets/audio/synth/score.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Score, PhraseReadsPitchesLengthsAndMarks) {
  struct Case {
    const char* text;
    // Each note is its start beat, length in beats, pitch with C4 as 60, and velocity.
    std::vector<synth::Note> notes;
  };
  const Case cases[] = {
      {"C4 A4 C#5 Bb3", {{0, 1, 60, 0.8f}, {1, 1, 69, 0.8f}, {2, 1, 73, 0.8f}, {3, 1, 58, 0.8f}}},
      // A length carries over until the next one; rests and bar lines only move time on.
      {"E5:0.5 D5 r:2 | G2", {{0, 0.5, 76, 0.8f}, {0.5, 0.5, 74, 0.8f}, {3, 2, 43, 0.8f}}},
      {"C3+E3+G3:4 x:1", {{0, 4, 48, 0.8f}, {0, 4, 52, 0.8f}, {0, 4, 55, 0.8f}, {4, 1, 60, 0.8f}}},
      // Marks stand after the name or after the length and change only their own note.
      {"x! x' x:1' x", {{0, 1, 60, 1.0f}, {1, 1, 60, 0.4f}, {2, 1, 60, 0.4f}, {3, 1, 60, 0.8f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto notes = synth::phrase(0.0, c.text, 0.8f);
    ASSERT_EQ(notes.size(), c.notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_DOUBLE_EQ(notes[i].beat, c.notes[i].beat) << i;
      EXPECT_DOUBLE_EQ(notes[i].beats, c.notes[i].beats) << i;
      EXPECT_EQ(notes[i].pitch, c.notes[i].pitch) << i;
      EXPECT_FLOAT_EQ(notes[i].velocity, c.notes[i].velocity) << i;
    }
  }
  // 0.5 + 0.5 + 2 + 2: the rest counts, and G2 takes over its length.
  EXPECT_DOUBLE_EQ(synth::phraseBeats("E5:0.5 D5 r:2 | G2"), 5.0);
}

TEST(Score, MalformedTokensStopTheBuild) {
  for (const char* text :
       {"H4", "C", "C44", "C#", "E5:", "E5:0", "E5:-1", "E5:1x", "C4+", "+E4", "c4"}) {
    EXPECT_THROW(synth::phrase(0.0, text), std::invalid_argument) << text;
  }
}

TEST(Score, SwingDelaysOnlyTheOffBeatEighth) {
  const synth::Tempo straight{.bpm = 120.0};
  const synth::Tempo shuffle{.bpm = 120.0, .swing = 0.6};
  constexpr double kBeat = 22050.0;  // frames per beat at 120 BPM
  EXPECT_DOUBLE_EQ(straight.frameAt(2.5), 2.5 * kBeat);
  EXPECT_DOUBLE_EQ(shuffle.frameAt(2.0), 2.0 * kBeat);
  EXPECT_DOUBLE_EQ(shuffle.frameAt(2.5), 2.6 * kBeat);
  EXPECT_DOUBLE_EQ(shuffle.frameAt(3.0), 3.0 * kBeat);
  // Swing moves the half beat to 0.6 and stretches the time around it evenly. 0.75 is halfway from
  // 0.5 to 1, so it lands halfway from 0.6 to 1, at 0.8.
  EXPECT_DOUBLE_EQ(shuffle.frameAt(2.75), 2.8 * kBeat);
  EXPECT_DOUBLE_EQ(shuffle.secondsBetween(0.0, 0.5), 0.3);
}

}  // namespace
