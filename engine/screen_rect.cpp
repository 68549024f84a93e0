/*
 * Finds an object's canvas rectangle, taking a UI element's directly and projecting a world
 * object's through the main camera.
 */
#include "engine/screen_rect.h"

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "engine/ui_rect.h"

namespace engine {

std::optional<Rect> screenRectOf(const Object& object) {
  if (auto* r = object.get<RectTransform>()) return r->screenRect();
  const Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  Rect world;
  if (auto* c = object.get<Collider2D>())
    world = c->worldBounds();
  else if (auto* s = object.get<SpriteRenderer>())
    world = s->worldRect();
  else
    return std::nullopt;
  // World y grows upward, so the top edge is y + h: y 2 and h 3 project 5.
  Vec2 topLeft = cam->worldToScreen({world.x, world.y + world.h, 0});
  return Rect{topLeft.x, topLeft.y, world.w * cam->pixelsPerUnit, world.h * cam->pixelsPerUnit};
}

}  // namespace engine
