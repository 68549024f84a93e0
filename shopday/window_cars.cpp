/*
 * Offers two named callbacks that clear the red or the black car flag on this object's Animator,
 * if it has one.
 */
#include "shopday/window_cars.h"

#include "engine/animator.h"
#include "engine/object.h"

void WindowCars::awake() {
  publish("SetRedCarFalse", [this] { SetRedCarFalse(); });
  publish("SetBlackCarFalse", [this] { SetBlackCarFalse(); });
}

void WindowCars::SetRedCarFalse() {
  if (auto* anim = object().get<engine::Animator>()) anim->setBool("isRedCar", false);
}

void WindowCars::SetBlackCarFalse() {
  if (auto* anim = object().get<engine::Animator>()) anim->setBool("isBlackCar", false);
}
