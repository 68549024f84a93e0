/*
 * Projects the parent's world position plus the offset to the screen; lacking a rect, camera or
 * parent, the element stays put.
 */
#include "widgets/world_anchor.h"

#include "engine/camera.h"
#include "engine/object.h"
#include "engine/ui_rect.h"

void WorldAnchor::follow() {
  auto* rect = object().get<engine::RectTransform>();
  auto* camera = engine::Camera::main();
  engine::Object* parent = object().parent();
  if (!rect || !camera || !parent) return;
  rect->pos = camera->worldToScreen(parent->worldPosition() + offset);
}
