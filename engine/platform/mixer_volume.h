#pragma once
// Group gains arrive in decibels; SDL2_mixer wants a volume of 0 .. 128.

namespace engine::platform {

inline constexpr int kMixerFullVolume = 128;    // MIX_MAX_VOLUME
inline constexpr float kSilenceDecibels = -80;  // this and below (and -inf, NaN) is silence

// 10^(dB/20) * 128, rounded and clamped to 0 .. 128.
int mixerVolumeFromDecibels(float decibels);

}  // namespace engine::platform
