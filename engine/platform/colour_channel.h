#pragma once
// A colour channel of 0..1 as the byte SDL and SVG colours take.
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine::platform {

inline Uint8 channelByte(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace engine::platform
