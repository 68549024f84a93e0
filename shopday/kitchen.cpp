/*
 * Each cook call starts a routine of its own, so several dishes can be on the stove at once. A
 * finished routine raises its table's ready flag, and takeDish lowers it again.
 */
#include "shopday/kitchen.h"

#include "audio/audio_manager.h"
#include "engine/sprite.h"
#include "engine/task.h"
#include "shopday/decor_manager.h"

void Kitchen::cook(int table) {
  startRoutine(cookFor(table));
}

engine::Task Kitchen::cookFor(int table) {
  light(table, CookingStatus::cooking);
  float progress = 0.0f;
  // Progress is added before the wait, so a cookSpeed of 0.25 takes four steps and four seconds.
  // cookSpeed must be above zero or the loop does not end.
  while (progress < 1.0f) {
    progress += cookSpeed;
    co_await engine::seconds(1.0f);
  }
  ready_[table] = true;
  if (audio) audio->playSound(Sound::foodReady);
  if (decor) decor->updateCounterFoodDisplay(table, true);
  light(table, CookingStatus::done);
}

std::optional<int> Kitchen::takeDish() {
  for (int t = 0; t < kTableCount; ++t) {
    if (!ready_[t]) continue;
    ready_[t] = false;
    if (decor) decor->updateCounterFoodDisplay(t, false);
    light(t, CookingStatus::none);
    return t;
  }
  return std::nullopt;
}

void Kitchen::lampsIdle() {
  for (int t = 0; t < static_cast<int>(lamps.size()); ++t) light(t, CookingStatus::none);
}

void Kitchen::light(int table, CookingStatus status) {
  if (table < static_cast<int>(lamps.size()) && idx(status) < static_cast<int>(lampColours.size()))
    lamps[table]->color = lampColours[idx(status)];
}
