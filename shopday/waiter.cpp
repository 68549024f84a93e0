/*
 * Tests on each frame of a running day whether the waiter has come close enough to its target
 * marker, and then hands its taskObj entry to WaiterCommands::WaiterTask. The
 * hasPerformedTaskAtCurTarget flag makes that happen once per order, until a press on a place
 * clears it.
 */
#include "shopday/waiter.h"

#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/ui_label.h"
#include "shopday/day_controller.h"
#include "shopday/figure_animation.h"
#include "shopday/waiter_commands.h"

engine::PathAgent* Waiter::agent() const {
  return object().get<engine::PathAgent>();
}

FigureAnimation* Waiter::charAnimation() const {
  return object().get<FigureAnimation>();
}

void Waiter::start() {
  level = DayController::level;
  player = WaiterCommands::player;
  agent_ = agent();
  if (auto* setter = object().get<engine::DestinationSetter>()) setter->target = target;
  if (tTableNum) tTableNum->object().setActive(false);
  if (activeIndicator) activeIndicator->setActive(false);
  CheckWaiterTask();
}

void Waiter::update() {
  if (!watching_) return;
  CheckReachedTarget();
  // Dropped after the check, so an arrival on the day's last frame still counts.
  if (!level->levelStarted) watching_ = false;
}

void Waiter::CheckReachedTarget() {
  const eIndividualObjs o = player->taskObj[charIdx];
  if (ReachedEndOfPath(o) && !player->hasPerformedTaskAtCurTarget[charIdx]) {
    player->WaiterTask(o, level->waiter[charIdx]);
    player->hasPerformedTaskAtCurTarget[charIdx] = true;
  }
}

bool Waiter::ReachedEndOfPath(eIndividualObjs _indiObj) {
  auto* a = agent_;
  if (!target || !a) return false;
  distanceToTarget = (target->worldPosition() - object().worldPosition()).length();
  // With an endReachedDistance of 0.2, a gap of 0.25 counts as arrived and 0.35 does not.
  if (distanceToTarget > a->endReachedDistance + 0.1f) return false;
  curTargetObj = _indiObj;
  return true;
}

void Waiter::CheckWaiterTask() {
  watching_ = level && player && level->levelStarted;
}
