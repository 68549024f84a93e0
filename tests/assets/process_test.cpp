#include "assets/audio/synth/process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/audio/synth/echo.h"
#include "assets/audio/synth/filters.h"
#include "assets/audio/synth/oscillators.h"
#include "assets/audio/synth/reverb.h"

namespace {

// A 2 s loop of noise bursts, loudest just before the seam.
synth::StereoBuffer bursts() {
  synth::StereoBuffer loop(2 * synth::kSampleRate);
  synth::Noise noise(7);
  for (std::size_t i = 0; i < loop.frames(); ++i) {
    const bool on = (i / 4410) % 4 == 0 || i > loop.frames() - 3000;
    loop.left[i] = on ? noise.next() : 0.0f;
    loop.right[i] = on ? noise.next() * 0.5f : 0.0f;
  }
  return loop;
}

// What a player hears once the loop has played for a while: the processor run over several
// turns back to back, last turn kept.
template <class Processor>
synth::StereoBuffer steadyState(Processor processor, const synth::StereoBuffer& loop, int turns) {
  synth::StereoBuffer out = loop;
  for (int t = 0; t < turns; ++t) {
    out = loop;
    for (std::size_t i = 0; i < out.frames(); ++i) processor.process(out.left[i], out.right[i]);
  }
  return out;
}

// A looped run is the steady state from its first frame on; a one-shot starts cold.
template <class Processor>
[[nodiscard]] testing::AssertionResult loopedRunIsSteadyState(const Processor& prototype) {
  const synth::StereoBuffer loop = bursts();
  const synth::StereoBuffer expected = steadyState(prototype, loop, 4);
  synth::StereoBuffer looped = loop;
  Processor processor = prototype;
  synth::runProcessor(processor, looped, synth::Edge::wrap);
  const float scale = std::max(expected.peak(), 1e-6f);
  for (std::size_t i = 0; i < loop.frames(); ++i) {
    if (std::abs(looped.left[i] - expected.left[i]) > 1e-3f * scale ||
        std::abs(looped.right[i] - expected.right[i]) > 1e-3f * scale)
      return testing::AssertionFailure()
             << "frame " << i << ": " << looped.left[i] << ", " << looped.right[i]
             << " looped against " << expected.left[i] << ", " << expected.right[i];
  }
  // A one-shot starts cold: its first frames lack the tail that a loop carries over.
  synth::StereoBuffer cold = loop;
  Processor fresh = prototype;
  synth::runProcessor(fresh, cold, synth::Edge::clip);
  float difference = 0.0f;
  for (std::size_t i = 0; i < synth::kSampleRate / 2; ++i) {
    difference = std::max(difference, std::abs(cold.left[i] - expected.left[i]));
  }
  if (difference <= 0.01f * scale)
    return testing::AssertionFailure() << "a one-shot differs by only " << difference;
  return testing::AssertionSuccess();
}

TEST(Process, LoopedRunCarriesTheTailOfTheLoopIntoItsStart) {
  EXPECT_TRUE(loopedRunIsSteadyState(synth::Reverb({.size = 0.8f, .damping = 0.4f}))) << "reverb";
  EXPECT_TRUE(loopedRunIsSteadyState(synth::Echo({.seconds = 0.3, .feedback = 0.3f}))) << "echo";
  EXPECT_TRUE(loopedRunIsSteadyState(synth::StereoFilter(synth::Biquad::lowpass(300.0, 4.0))))
      << "low-pass";
}

}  // namespace
