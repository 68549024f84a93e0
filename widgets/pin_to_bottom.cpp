/*
 * Puts the rect's centre half its height above the anchor, again on each late update.
 */
#include "widgets/pin_to_bottom.h"

#include "engine/object.h"
#include "engine/ui_rect.h"

void PinToBottom::start() {
  pin();
}
void PinToBottom::lateUpdate() {
  pin();
}

void PinToBottom::pin() {
  auto* rect = object().get<engine::RectTransform>();
  rect->pos.y = -rect->size.y / 2;
}
