/*
 * Publishes two callbacks by name, each of which clears one car flag on this object's Animator and
 * does nothing when there is none.
 */
#include "shopday/sDecorAnim.h"

#include "engine/animator.h"
#include "engine/object.h"

void sDecorAnim::awake() {
  publish("SetRedCarFalse", [this] { SetRedCarFalse(); });
  publish("SetBlackCarFalse", [this] { SetBlackCarFalse(); });
}

void sDecorAnim::SetRedCarFalse() {
  if (auto* anim = object().get<engine::Animator>()) anim->setBool("isRedCar", false);
}

void sDecorAnim::SetBlackCarFalse() {
  if (auto* anim = object().get<engine::Animator>()) anim->setBool("isBlackCar", false);
}
