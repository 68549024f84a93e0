#include "shopday/figure_animation.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "shopday/day_controller.h"

namespace {
bool dayRunning() {
  return DayController::level && DayController::level->levelStarted;
}
}  // namespace

void FigureAnimation::start() {
  agent_ = object().get<engine::PathAgent>();
  setter_ = object().get<engine::DestinationSetter>();
  watching_ = dayRunning();
}

void FigureAnimation::update() {
  if (!watching_) return;
  CheckGFXMatchDirection();
  if (charAnimator && charAnimator->getBool("isMoving") &&
      (ReachedEndOfPath() || StandsAtClosestPoint()))
    charAnimator->setBool("isMoving", false);
  if (!dayRunning()) watching_ = false;
}

bool FigureAnimation::ReachedEndOfPath() {
  if (!setter_ || !setter_->target || !agent_) return false;
  distanceToTarget = (setter_->target->worldPosition() - object().worldPosition()).length();
  return distanceToTarget <= agent_->endReachedDistance + 0.1f;
}

bool FigureAnimation::StandsAtClosestPoint() const {
  return agent_ && agent_->hasPath() && agent_->reachedEndOfPath() &&
         agent_->velocity().length() < 0.1f;
}

void FigureAnimation::CheckGFXMatchDirection() {
  if (!agent_) return;
  const engine::Vec3 v = agent_->velocity();
  isFront = v.y < 0;
  isFlip = v.x < 0;
  if (v.length() < 0.1f) return;  // standing: keep the last facing
  if (charGFX) {
    if (isFlip && charGFX->scale.x == 1.0f) charGFX->scale = {-1, 1, 1};
    if (!isFlip && charGFX->scale.x == -1.0f) charGFX->scale = {1, 1, 1};
  }
  if (charAnimator) {
    const bool up = charAnimator->getBool("isUp");
    if (isFront && up) charAnimator->setBool("isUp", false);
    if (!isFront && !up) charAnimator->setBool("isUp", true);
  }
}
