#pragma once
// 2D colliders for point queries. The layer is the object's layer; the object's world scale
// sizes them.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Collider2D : public Behaviour {
 public:
  Collider2D* asCollider() final { return this; }
  Vec2 offset;  // from the object's position, world units
  // World point inside (border included).
  virtual bool containsPoint(Vec2 world) const = 0;
  // Bounding box in world units (x, y: lower-left corner).
  virtual Rect worldBounds() const = 0;
  int layer() const;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  bool containsPoint(Vec2 world) const override;
  Rect worldBounds() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool containsPoint(Vec2 world) const override;
  Rect worldBounds() const override;
};

}  // namespace engine
