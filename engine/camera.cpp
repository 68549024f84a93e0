#include "engine/camera.h"

#include "engine/object.h"
#include "engine/runtime_impl.h"
#include "engine/ui_rect.h"

namespace engine {

Vec2 Camera::worldToScreen(Vec3 world) const {
  Vec3 c = object().worldPosition();
  return {canvasWidth / 2 + (world.x - c.x) * pixelsPerUnit,
          canvasHeight / 2 - (world.y - c.y) * pixelsPerUnit};
}

Vec3 Camera::screenToWorld(Vec2 canvas) const {
  Vec3 c = object().worldPosition();
  return {c.x + (canvas.x - canvasWidth / 2) / pixelsPerUnit,
          c.y - (canvas.y - canvasHeight / 2) / pixelsPerUnit, 0};
}

Camera* Camera::main() {
  if (!Runtime::hasCurrent()) return nullptr;
  for (Behaviour* b : Runtime::current().impl().behaviours)
    if (auto* cam = dynamic_cast<Camera*>(b); cam && cam->isActiveAndEnabled()) return cam;
  return nullptr;
}

}  // namespace engine
