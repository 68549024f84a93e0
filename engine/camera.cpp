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
  // Asked every frame by whatever maps the world to the screen: the camera found is kept
  // until a behaviour comes or goes, or until it is hidden or disabled.
  auto& rt = Runtime::current().impl();
  Camera*& found = rt.mainCamera;
  if (found && rt.mainCameraStamp == rt.tree.behaviourChanges() && found->isActiveAndEnabled())
    return found;
  found = nullptr;
  for (Behaviour* b : rt.tree.behaviours())
    if (auto* cam = dynamic_cast<Camera*>(b); cam && cam->isActiveAndEnabled()) {
      found = cam;
      break;
    }
  rt.mainCameraStamp = rt.tree.behaviourChanges();
  return found;
}

}  // namespace engine
