#include "planning/friend_drag.h"

#include "engine/ui_rect.h"
#include "planning/assignment_window.h"

void FriendDrag::pointerDown(engine::Vec2 canvas) {
  if (!picture) return;
  dragging_ = true;
  start_ = canvas;
  home_ = picture->pos;
}

void FriendDrag::pointerDrag(engine::Vec2 canvas) {
  // The card has no scale of its own, so canvas units move the picture one for one.
  if (dragging_) picture->pos = home_ + (canvas - start_);
}

void FriendDrag::pointerUp(engine::Vec2 canvas, bool) {
  if (!dragging_) return;
  putBack();
  if (const auto slot = window->slotAt(canvas)) window->onFriendDrop(friendChar, *slot);
}

void FriendDrag::pointerCancel() {
  if (dragging_) putBack();
}

void FriendDrag::putBack() {
  picture->pos = home_;
  dragging_ = false;
}
