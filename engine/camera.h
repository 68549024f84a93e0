#pragma once
// The orthographic camera: maps world units (y up) to canvas units (1920 x 1080, y down).
// Its object's world position is shown at the canvas centre.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Camera : public Behaviour {
 public:
  float pixelsPerUnit = 108;  // canvas units per world unit; 108: the canvas is 10 units tall

  Vec2 worldToScreen(Vec3 world) const;
  // z of the result is 0.
  Vec3 screenToWorld(Vec2 canvas) const;

  // The first enabled camera on a shown object, in creation order; nullptr if none.
  static Camera* main();
};

}  // namespace engine
