#pragma once
// Fits the 1920 x 1080 canvas into a window of any shape, keeping its aspect; the rest of
// the window shows bars.
#include "engine/math.h"

namespace engine::platform {

inline constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;

struct Letterbox {
  float scale = 1;  // window units per canvas unit
  Vec2 offset;      // where the canvas's top-left corner sits in the window

  // For a window (or output) of `width` x `height` units.
  static Letterbox fit(float width, float height);
  Vec2 toCanvas(Vec2 window) const {
    return {(window.x - offset.x) / scale, (window.y - offset.y) / scale};
  }
  Rect toWindow(const Rect& canvas) const {
    return {offset.x + canvas.x * scale, offset.y + canvas.y * scale, canvas.w * scale,
            canvas.h * scale};
  }
};

}  // namespace engine::platform
