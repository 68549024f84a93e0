/*
 * Pins how a mono voice is mixed into a stereo buffer: the wrap edge folds samples past either end
 * back into the loop, the clip edge drops them.
 */
#include "assets/audio/synth/buffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

// Rises from 1, so voice[i] is i + 1: a sample in the wrong frame shows as a wrong value.
std::vector<float> ramp(std::size_t n) {
  std::vector<float> v(n);
  std::iota(v.begin(), v.end(), 1.0f);
  return v;
}

TEST(StereoBuffer, WrappedVoiceEqualsALongRenderFoldedOntoOneTurn) {
  constexpr std::size_t kLoop = 100;
  const std::vector<float> voice = ramp(250);  // longer than two turns of the loop
  for (std::ptrdiff_t start : {0, 37, 99, -5, 260}) {
    SCOPED_TRACE(start);
    synth::StereoBuffer looped(kLoop);
    looped.addVoice(start, voice, 1.0f, 0.0f, synth::Edge::wrap);
    std::vector<double> folded(kLoop, 0.0);
    for (std::size_t i = 0; i < voice.size(); ++i) {
      // The remainder keeps the sign of a negative number, so a start of -5 stays -5 until 100 is
      // added, giving frame 95.
      const auto at = ((start + static_cast<std::ptrdiff_t>(i)) % 100 + 100) % 100;
      folded[static_cast<std::size_t>(at)] += voice[i] * std::sqrt(0.5);
    }
    for (std::size_t i = 0; i < kLoop; ++i) {
      EXPECT_NEAR(looped.left[i], folded[i], 1e-3) << i;
      EXPECT_NEAR(looped.right[i], folded[i], 1e-3) << i;
    }
  }
}

TEST(StereoBuffer, ClippedVoiceKeepsOnlyWhatFallsInside) {
  const std::vector<float> voice = ramp(10);
  synth::StereoBuffer buffer(8);
  buffer.addVoice(-3, voice, 1.0f, -1.0f, synth::Edge::clip);  // hard left
  // Frame 0 holds voice[3], and the seven samples left fill frames 0 to 6.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(buffer.left[i], voice[i + 3]) << i;
  EXPECT_FLOAT_EQ(buffer.left[7], 0.0f);
  for (float s : buffer.right) EXPECT_NEAR(s, 0.0f, 1e-6);
  buffer.addVoice(6, voice, 2.0f, 1.0f, synth::Edge::clip);  // hard right, runs off the end
  // Gain 2 turns the first two samples, 1 and 2, into 2 and 4.
  EXPECT_NEAR(buffer.right[6], 2.0f, 1e-6);
  EXPECT_NEAR(buffer.right[7], 4.0f, 1e-6);
  EXPECT_NEAR(buffer.right[5], 0.0f, 1e-6);
}

}  // namespace
