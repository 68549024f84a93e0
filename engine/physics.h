#pragma once
// Queries over the colliders of the loaded scene.
#include <vector>

#include "engine/collider.h"
#include "engine/math.h"

namespace engine {

struct ColliderHit {
  Collider2D* collider = nullptr;
  Object* object = nullptr;
  int layer = 0;
};

// Every enabled collider on a shown object that contains `world`, in creation order.
std::vector<ColliderHit> overlapPointAll(Vec2 world);

// Layer mask helpers: a mask holds bit 1 << layer.
constexpr unsigned layerBit(int layer) {
  return 1u << layer;
}
std::vector<ColliderHit> overlapPointAll(Vec2 world, unsigned layerMask);

}  // namespace engine
