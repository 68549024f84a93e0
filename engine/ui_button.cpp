/*
 * Turns pointer calls into two flags, the held press and whether the pointer is still over the
 * button, and fires the click from them on release. Each change of state goes through applyLook,
 * which pushes the look out to the rectangle, the looks beside it and the target.
 */
#include "engine/ui_button.h"

#include "engine/object.h"
#include "engine/ui_image.h"
#include "engine/ui_rect.h"

namespace engine {

void Button::awake() {
  if (!target) target = object().get<Image>();
  applyLook();
}

void Button::start() {
  applyLook();
}

void Button::onDisable() {
  // Drops a held press, so the button does not come back shrunken.
  pointerCancel();
}

void Button::setInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  applyLook();
}

void Button::click() {
  onClick.invoke();
}

void Button::activate() {
  if (interactable_ && isActiveAndEnabled()) click();
}

void Button::pointerDown(Vec2) {
  if (!interactable_) return;
  down_ = pressed_ = true;
  applyLook();
}

void Button::pointerDrag(Vec2 canvas) {
  if (!down_) return;
  auto* rect = object().get<RectTransform>();
  const bool over = rect && rect->screenRect().contains(canvas);
  if (over == pressed_) return;
  pressed_ = over;
  applyLook();
}

void Button::pointerUp(Vec2, bool inside) {
  // Decided before the flags are cleared; the click comes last, so listeners find the button
  // already released.
  bool fire = down_ && inside && interactable_ && isActiveAndEnabled();
  down_ = pressed_ = false;
  applyLook();
  if (fire) click();
}

void Button::pointerCancel() {
  down_ = pressed_ = false;
  applyLook();
}

void Button::applyLook() {
  if (auto* rect = object().get<RectTransform>()) rect->visualScale = pressed_ ? pressedScale : 1;
  for (const auto& b : object().behaviours())
    if (auto* look = dynamic_cast<ButtonLook*>(b.get())) look->showState(*this);
  if (!target) return;
  // Disabled wins over pressed.
  if (!interactable_) {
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
