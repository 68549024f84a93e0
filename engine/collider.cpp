/*
 * Answers point and bounding-box queries for box and circle colliders, working from the object's
 * current world position and scale at each call. Both shapes place their bounds around the same
 * scaled centre, and their point tests take the extent from those bounds.
 */
#include "engine/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {

int Collider2D::layer() const {
  return object().layer;
}

namespace {
Vec2 centreOf(const Collider2D& c) {
  Vec3 p = c.object().worldPosition();
  Vec3 s = c.object().worldScale();
  // The sign of the scale counts here: offset 1 at scale -2 puts the centre 2 units to the left.
  return {p.x + c.offset.x * s.x, p.y + c.offset.y * s.y};
}
}  // namespace

bool BoxCollider2D::containsPoint(Vec2 world) const {
  Rect r = worldBounds();
  return world.x >= r.x && world.x <= r.x + r.w && world.y >= r.y && world.y <= r.y + r.h;
}

Rect BoxCollider2D::worldBounds() const {
  Vec2 c = centreOf(*this);
  Vec3 s = object().worldScale();
  // A mirrored object still needs a positive extent: size 1 at scale -2 gives width 2.
  float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
  return {c.x - w / 2, c.y - h / 2, w, h};
}

bool CircleCollider2D::containsPoint(Vec2 world) const {
  Vec2 c = centreOf(*this);
  Rect b = worldBounds();
  float r = b.w / 2;
  return (world - c).length() <= r;
}

Rect CircleCollider2D::worldBounds() const {
  Vec2 c = centreOf(*this);
  Vec3 s = object().worldScale();
  // The larger axis wins, so the shape stays a circle: radius 0.5 at scale (2, -3) gives 1.5.
  float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

}  // namespace engine
