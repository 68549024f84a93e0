/*
 * Publishes two named callbacks on waking, each clearing one bool on this object's own Animator;
 * without an Animator they do nothing.
 */
#include "shopday/window_cars.h"

#include "engine/animator.h"
#include "engine/object.h"

void WindowCars::awake() {
  publish("SetRedCarFalse", [this] { setRedCarFalse(); });
  publish("SetBlackCarFalse", [this] { setBlackCarFalse(); });
}

void WindowCars::setRedCarFalse() {
  if (auto* anim = object().get<engine::Animator>()) anim->setBool("isRedCar", false);
}

void WindowCars::setBlackCarFalse() {
  if (auto* anim = object().get<engine::Animator>()) anim->setBool("isBlackCar", false);
}
