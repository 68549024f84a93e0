/*
 * Polls whether a figure has reached its target and then has the player controller carry out the
 * waiter's task there. The polling routine runs only while the level is started; CheckWaiterTask
 * launches it again after it has ended. The per-waiter flag in the player controller limits each
 * arrival to one task.
 */
#include "shopday/CharBehaviour.h"

#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/task.h"
#include "engine/ui_label.h"
#include "shopday/LevelManager.h"
#include "shopday/PlayerController.h"
#include "shopday/sCharAnimation.h"

engine::PathAgent* CharBehaviour::agent() const {
  return object().get<engine::PathAgent>();
}

sCharAnimation* CharBehaviour::charAnimation() const {
  return object().get<sCharAnimation>();
}

void CharBehaviour::start() {
  level = LevelManager::level;
  player = PlayerController::player;
  agent_ = agent();
  if (auto* setter = object().get<engine::DestinationSetter>()) setter->target = target;
  if (tTableNum) tTableNum->object().setActive(false);
  if (activeIndicator) activeIndicator->setActive(false);
  startRoutine(CheckReachedTarget());
}

engine::Task CharBehaviour::CheckReachedTarget() {
  if (!level || !player || !level->levelStarted) co_return;
  co_await engine::seconds(0.01f);
  while (true) {
    const eIndividualObjs o = player->taskObj[charIdx];
    // The figure stays in reach over many polls, so without the flag the task would repeat every
    // hundredth of a second.
    if (ReachedEndOfPath(o) && !player->hasPerformedTaskAtCurTarget[charIdx]) {
      player->WaiterTask(o, level->waiter[charIdx]);
      player->hasPerformedTaskAtCurTarget[charIdx] = true;
    }
    if (!level->levelStarted) co_return;
    co_await engine::seconds(0.01f);
  }
}

bool CharBehaviour::ReachedEndOfPath(eIndividualObjs _indiObj) {
  auto* a = agent_;
  if (!target || !a) return false;
  distanceToTarget = (target->worldPosition() - object().worldPosition()).length();
  // The margin allows for stopping slightly short: an end distance of 0.3 counts as reached up to
  // 0.4.
  if (distanceToTarget > a->endReachedDistance + 0.1f) return false;
  curTargetObj = _indiObj;
  return true;
}

void CharBehaviour::CheckWaiterTask() {
  startRoutine(CheckReachedTarget());
}
