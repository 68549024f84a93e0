#include "shopday/waiter.h"

#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/task.h"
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
  startRoutine(CheckReachedTarget());
}

engine::Task Waiter::CheckReachedTarget() {
  if (!level || !player || !level->levelStarted) co_return;
  co_await engine::seconds(0.01f);
  while (true) {
    const eIndividualObjs o = player->taskObj[charIdx];
    if (ReachedEndOfPath(o) && !player->hasPerformedTaskAtCurTarget[charIdx]) {
      player->WaiterTask(o, level->waiter[charIdx]);
      player->hasPerformedTaskAtCurTarget[charIdx] = true;
    }
    if (!level->levelStarted) co_return;
    co_await engine::seconds(0.01f);
  }
}

bool Waiter::ReachedEndOfPath(eIndividualObjs _indiObj) {
  auto* a = agent_;
  if (!target || !a) return false;
  distanceToTarget = (target->worldPosition() - object().worldPosition()).length();
  if (distanceToTarget > a->endReachedDistance + 0.1f) return false;
  curTargetObj = _indiObj;
  return true;
}

void Waiter::CheckWaiterTask() {
  startRoutine(CheckReachedTarget());
}
