/*
 * Watches for the waiter's arrival and reports it to the commands, which hold the tasks.
 * joinTheDay has to run before start, which hands the marker to the path setter.
 */
#include "shopday/waiter.h"

#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/ui_label.h"
#include "shopday/day_controller.h"
#include "shopday/figure_animation.h"
#include "shopday/waiter_commands.h"

void Waiter::joinTheDay(int slot, engine::Object& marker, DayController& day,
                        WaiterCommands& commands) {
  charIdx = slot;
  target = &marker;
  day_ = &day;
  commands_ = &commands;
}

FigureAnimation* Waiter::charAnimation() const {
  return object().get<FigureAnimation>();
}

void Waiter::start() {
  setter_ = object().get<engine::DestinationSetter>();
  if (setter_) setter_->target = target;
  if (tableNumLabel) tableNumLabel->object().setActive(false);
  if (activeIndicator) activeIndicator->setActive(false);
  if (!day_ || !day_->levelStarted) stopUpdates();
}

void Waiter::update() {
  // This reports in each frame the waiter stands at its marker; arrived ignores the repeats.
  if (setter_ && setter_->arrived()) commands_->arrived(*this);
  if (!day_->levelStarted) stopUpdates();
}
