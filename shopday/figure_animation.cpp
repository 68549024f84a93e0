#include "shopday/figure_animation.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/path_agent.h"

void FigureAnimation::start() {
  agent_ = object().get<engine::PathAgent>();
  setter_ = object().get<engine::DestinationSetter>();
}

void FigureAnimation::findParamsOf(engine::Animator* animator) {
  paramsOf_ = animator;
  isMoving_ = animator->paramIndex("isMoving");
  isUp_ = animator->paramIndex("isUp");
}

void FigureAnimation::update() {
  if (agent_ && agent_->velocity().length() >= 0.1f) faceTheWayItWalks();
  if (charAnimator) {
    findParams();
    if (charAnimator->getBool(isMoving_) &&
        ((setter_ && setter_->arrived()) || standsAtClosestPoint()))
      charAnimator->setBool(isMoving_, false);
    // Only a waiting figure, or one that stood aside, has anything to change there.
    if (agent_ && (standsAside_ || agent_->waitingFor() > kWaitBeforeStanding)) standWhileWaiting();
  }
}

void FigureAnimation::setSeated(bool seated) {
  if (seated)
    stopUpdates();
  else if (!dayOver_)  // after the day its checks are over for good
    resumeUpdates();
}

void FigureAnimation::dayOver() {
  dayOver_ = true;
  stopUpdates();
}

void FigureAnimation::setMoving(bool moving) {
  if (!charAnimator) return;
  findParams();
  charAnimator->setBool(isMoving_, moving);
}

void FigureAnimation::faceFront() {
  if (!charAnimator) return;
  findParams();
  charAnimator->setBool(isUp_, false);
}

void FigureAnimation::standWhileWaiting() {
  if (agent_->waitingFor() > kWaitBeforeStanding) {
    if (charAnimator->getBool(isMoving_)) {
      charAnimator->setBool(isMoving_, false);
      standsAside_ = true;
    }
  } else if (standsAside_ && agent_->velocity().sqrLength() >= 0.01f) {
    charAnimator->setBool(isMoving_, true);
    standsAside_ = false;
  }
}

bool FigureAnimation::standsAtClosestPoint() const {
  return agent_ && agent_->hasPath() && agent_->reachedEndOfPath() &&
         agent_->velocity().length() < 0.1f;
}

void FigureAnimation::faceTheWayItWalks() {
  if (!agent_) return;
  const engine::Vec3 v = agent_->velocity();
  if (v.length() < 0.1f) return;  // standing: keep the last facing
  // A figure turns only on a real change of direction: the new way must be clear (not a
  // sideways drift while walking up or down) and last a few frames, so a frame of jitter
  // when a path is planned again never flips it.
  const auto settle = [](bool want, bool clear, bool shown, int& frames) {
    frames = clear && want != shown ? frames + 1 : 0;
    return frames >= kTurnFrames ? want : shown;
  };
  if (charGFX && std::fabs(charGFX->scale.x) == 1.0f) {  // only a plainly mirrored figure
    const bool shownFlip = charGFX->scale.x == -1.0f;
    isFlip = settle(v.x<0, std::fabs(v.x)> kTurnSpeed, shownFlip, flipFrames_);
    if (isFlip != shownFlip) charGFX->scale = {isFlip ? -1.0f : 1.0f, 1, 1};
  }
  if (charAnimator) {
    findParams();
    const bool shownFront = !charAnimator->getBool(isUp_);
    isFront = settle(v.y<0, std::fabs(v.y)> kTurnSpeed, shownFront, frontFrames_);
    if (isFront != shownFront) charAnimator->setBool(isUp_, !isFront);
  }
}
