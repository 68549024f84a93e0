#include "engine/ui_button.h"

#include "engine/object.h"
#include "engine/ui_image.h"
#include "engine/ui_rect.h"

namespace engine {

void Button::awake() {
  if (!target) target = object().get<Image>();
  applyLook();
}

void Button::onDisable() {
  pointerCancel();
}

void Button::lateUpdate() {
  applyLook();
}

void Button::click() {
  onClick.invoke();
}

void Button::activate() {
  if (interactable && isActiveAndEnabled()) click();
}

void Button::pointerDown(Vec2) {
  if (!interactable) return;
  down_ = pressed_ = true;
  applyLook();
}

void Button::pointerDrag(Vec2 canvas) {
  if (!down_) return;
  auto* rect = object().get<RectTransform>();
  pressed_ = rect && rect->screenRect().contains(canvas);
  applyLook();
}

void Button::pointerUp(Vec2, bool inside) {
  bool fire = down_ && inside && interactable && isActiveAndEnabled();
  down_ = pressed_ = false;
  applyLook();
  if (fire) click();
}

void Button::pointerCancel() {
  down_ = pressed_ = false;
  applyLook();
}

void Button::applyLook() {
  // Every shown button looks every frame: its rectangle is found once.
  if (object().behaviours().size() != behavioursSeen_) {
    rect_ = object().get<RectTransform>();
    behavioursSeen_ = object().behaviours().size();
  }
  if (rect_) rect_->visualScale = pressed_ ? pressedScale : 1;
  if (!target) return;
  if (!interactable) {
    target->stateTint = disabledTint;
    target->statePicture = disabledPicture;
  } else if (pressed_) {
    target->stateTint = pressedTint;
    target->statePicture = pressedPicture;
  } else {
    target->stateTint = normalTint;
    target->statePicture = normalPicture;
  }
}

}  // namespace engine
