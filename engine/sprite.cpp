/*
 * Computes a sprite's world rectangle from its object's position and scale.
 */
#include "engine/sprite.h"

#include <cmath>

#include "engine/object.h"

namespace engine {

Rect SpriteRenderer::worldRect() const {
  Vec3 p = object().worldPosition();
  Vec3 s = object().worldScale();
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  // Width 2 with pivot.x 0.5 at x 3 starts at 2.
  return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

}  // namespace engine
