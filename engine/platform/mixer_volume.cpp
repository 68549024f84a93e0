#include "engine/platform/mixer_volume.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

int mixerVolumeFromDecibels(float decibels) {
  // The negated test also catches NaN.
  if (!(decibels > kSilenceDecibels)) return 0;
  double gain = std::pow(10.0, std::min(decibels, 0.0f) / 20.0);
  return std::clamp(static_cast<int>(std::lround(gain * kMixerFullVolume)), 0, kMixerFullVolume);
}

}  // namespace engine::platform
