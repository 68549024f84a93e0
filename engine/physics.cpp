/*
 * Finds the colliders under a point by testing each registered one in turn, cheap checks first.
 */
#include "engine/physics.h"

#include "engine/object.h"
#include "engine/runtime_impl.h"

namespace engine {

std::vector<ColliderHit> overlapPointAll(Vec2 world, unsigned layerMask) {
  std::vector<ColliderHit> hits;
  for (Behaviour* b : Runtime::current().impl().colliders.colliders()) {
    Collider2D* c = b->asCollider();
    if (!c->isActiveAndEnabled()) continue;
    int layer = c->layer();
    // The range check must precede the shift, which is undefined from 32 up. Layer 3 needs mask
    // bit 8.
    if (layer < 0 || layer > 31 || !(layerMask & layerBit(layer))) continue;
    if (c->containsPoint(world)) hits.push_back({c, &c->object(), layer});
  }
  return hits;
}

std::vector<ColliderHit> overlapPointAll(Vec2 world) {
  return overlapPointAll(world, ~0u);
}

}  // namespace engine
