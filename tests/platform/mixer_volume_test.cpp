/*
 * Checks the conversion from decibels to the mixer's 0 to 128 volume, including values that are
 * not finite.
 */
#include "engine/platform/mixer_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::platform {
namespace {

TEST(MixerVolume, MapsDecibelsToMixerVolume) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    // The volume is 128 × 10^(dB / 20), rounded and capped at 128: −20 gives 12.8, so 13.
    float decibels;
    int volume;
  } cases[] = {
      {0, 128},    {20 * std::log10(0.5f), 64},
      {-6, 64},    {-20, 13},
      {-79.9f, 0},  // 0.013: rounds to nothing
      {-80, 0},    {-200, 0},
      {-inf, 0},   {std::numeric_limits<float>::quiet_NaN(), 0},
      {6, 128},  // no boost above full
      {inf, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decibels);
    EXPECT_EQ(mixerVolumeFromDecibels(c.decibels), c.volume);
  }
}

}  // namespace
}  // namespace engine::platform
