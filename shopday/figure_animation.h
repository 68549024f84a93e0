#pragma once
// The figure animation of every walking figure (waiters, customers, followers): turns the
// figure towards where it walks and stops the walking animation when it has arrived.
#include "engine/behaviour.h"

namespace engine {
class Animator;
class DestinationSetter;
class Object;
class PathAgent;
}  // namespace engine

class FigureAnimation : public engine::Behaviour {
 public:
  engine::Object* charGFX = nullptr;         // x scale 1 faces right, -1 left
  engine::Animator* charAnimator = nullptr;  // "isMoving", "isUp", waiters also "hasFood"

  void faceTheWayItWalks();
  // The agent stands at the end of its path without reaching the target: the target lies
  // where no figure can stand, and this is as close as it gets.
  bool standsAtClosestPoint() const;
  // Waiting for another figure to make room, it stands instead of walking on the spot, and
  // walks on when it moves again. For a figure with an agent and an animator.
  void standWhileWaiting();
  // Seated, the figure has no walk to check: the checks rest until it stands up.
  void setSeated(bool seated);
  // The walking animation on or off, and the facing to the front, through charAnimator.
  void setMoving(bool moving);
  void faceFront();
  // The day is over: the checks are over for good.
  void dayOver();

 protected:
  void start() override;
  // Every frame of the day: the facing and the end of the walk.
  void update() override;

 private:
  bool isFlip = false;
  bool isFront = false;
  static constexpr float kTurnSpeed = 0.5f;  // units per second along the new way, at least
  static constexpr int kTurnFrames = 4;      // frames the new way must last
  int flipFrames_ = 0, frontFrames_ = 0;     // frames the other way has lasted so far
  static constexpr float kWaitBeforeStanding = 0.2f;  // seconds: a short wait keeps walking
  bool standsAside_ = false;  // stopped its walking picture while waiting for room
  bool dayOver_ = false;
  // The figure's walking parts, looked up once: the checks run every frame for every figure.
  engine::PathAgent* agent_ = nullptr;
  engine::DestinationSetter* setter_ = nullptr;
  // The places of "isMoving" and "isUp" in charAnimator, found when it is first asked.
  const engine::Animator* paramsOf_ = nullptr;
  int isMoving_ = 0, isUp_ = 0;
  void findParams() {
    if (paramsOf_ != charAnimator) findParamsOf(charAnimator);
  }
  void findParamsOf(engine::Animator* animator);
};
