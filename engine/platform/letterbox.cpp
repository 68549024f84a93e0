#include "engine/platform/letterbox.h"

#include <algorithm>

namespace engine::platform {

Letterbox Letterbox::fit(float width, float height) {
  if (width <= 0 || height <= 0) return {};  // a minimised window: keep the maths finite
  Letterbox box;
  box.scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  box.offset = {(width - kCanvasWidth * box.scale) / 2, (height - kCanvasHeight * box.scale) / 2};
  return box;
}

}  // namespace engine::platform
