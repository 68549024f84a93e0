#include "engine/platform/window_size.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_rect.h"

namespace engine::platform {

namespace {

// The largest size of the canvas's shape (16:9) inside `w` x `h`.
WindowSize canvasShapeWithin(float w, float h) {
  const float scale = std::min(w / canvasWidth, h / canvasHeight);
  return {static_cast<int>(std::floor(canvasWidth * scale)),
          static_cast<int>(std::floor(canvasHeight * scale))};
}

WindowSize atLeastTheMinimum(WindowSize s) {
  return {std::max(s.width, kMinimumWindowSize.width),
          std::max(s.height, kMinimumWindowSize.height)};
}

}  // namespace

WindowSize openingWindowSize(WindowSize remembered, WindowSize usable) {
  if (usable.width <= 0 || usable.height <= 0) {
    // The screen is unknown: the remembered size, else the canvas at two thirds.
    if (remembered.width > 0 && remembered.height > 0) return atLeastTheMinimum(remembered);
    return {1280, 720};
  }
  if (remembered.width > 0 && remembered.height > 0 && remembered.width <= usable.width &&
      remembered.height <= usable.height)
    return atLeastTheMinimum(remembered);
  return atLeastTheMinimum(
      canvasShapeWithin(usable.width * kScreenShare, usable.height * kScreenShare));
}

}  // namespace engine::platform
