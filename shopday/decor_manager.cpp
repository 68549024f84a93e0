/*
 * Drives the shop's decoration through two routines and a few direct setters. The car routine
 * starts with the scene and runs on its own, while the sign routine starts with setNeonSignColor()
 * and shares flashing_ with dayOver(), which ends it. The counter is prepared by
 * initCounterFood(), which picks the pictures; updateCounterFoodDisplay() then only shows or hides
 * them, so it relies on that call having come first.
 */
#include "shopday/decor_manager.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/task.h"
#include "state/settings_file.h"

namespace {
// Entry `c` of a per-character table; an unset character (none) reads the default.
template <class T>
T byChar(const std::vector<T>& table, Character c) {
  // A table too short for the character also yields T{}, so no index runs past its end.
  const int i = idx(c);
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : T{};
}
}  // namespace

void DecorManager::start() {
  if (neonSignExpand) neonSignExpand->color = {0, 0, 0, 0};
  if (neonSignHalo) neonSignHalo->color = {0, 0, 0, 0};
  startRoutine(showCar());
}

engine::Task DecorManager::showCar() {
  auto* anim = window ? window->get<engine::Animator>() : nullptr;
  if (!anim) co_return;
  while (true) {
    co_await engine::seconds(3.0f);
    // A flag still set skips the draw, so one car never starts over another; waiting first keeps
    // this loop from spinning.
    if (anim->getBool("isRedCar") || anim->getBool("isBlackCar")) continue;
    const int r = engine::random().range(0, 4);
    if (r == 3) anim->setBool("isBlackCar", true);
    if (r == 2) anim->setBool("isRedCar", true);
  }
}

void DecorManager::setNeonSignColor(Character waiter0, Character waiter1) {
  flashing_ = true;
  startRoutine(flashNeonSign(waiter0, waiter1));
}

engine::Task DecorManager::flashNeonSign(Character waiter0, Character waiter1) {
  // With reduced motion the sign glows steadily in the first waiter's colour.
  if (currentSettings().reducedMotion) {
    if (neonSignExpand) neonSignExpand->color = byChar(neonSignColor, waiter0);
    if (neonSignHalo) neonSignHalo->color = byChar(neonSignHaloColor, waiter0);
    co_return;
  }
  // The flag is read once per round, so a round already begun still shows both colours.
  while (flashing_) {
    if (neonSignExpand) neonSignExpand->color = byChar(neonSignColor, waiter0);
    if (neonSignHalo) neonSignHalo->color = byChar(neonSignHaloColor, waiter0);
    co_await engine::seconds(signColorSwitchTime);
    if (neonSignExpand) neonSignExpand->color = byChar(neonSignColor, waiter1);
    if (neonSignHalo) neonSignHalo->color = byChar(neonSignHaloColor, waiter1);
    co_await engine::seconds(signColorSwitchTime);
  }
}

void DecorManager::setMenuSignContent(Character chef) {
  if (menuBoardInfo) menuBoardInfo->picture = byChar(menuBoardContent, chef);
}

void DecorManager::initCounterFood(Character chef, Character explorer) {
  for (size_t i = 0; i < counterFood.size(); ++i) {
    counterFood[i]->picture = byChar(spriteCake, chef);
    counterFood[i]->setEnabled(false);
    if (i < counterPlate.size()) counterPlate[i]->setEnabled(false);
    if (i < counterNumber.size()) counterNumber[i]->setActive(false);
    if (i < readyMarks.size()) readyMarks[i]->setActive(false);
  }
  for (size_t i = 0; i < displayCake.size(); ++i) {
    // The first two cakes are the chef's: with four, 0 and 1 show the chef's dish, 2 and 3 the
    // explorer's.
    displayCake[i]->picture = byChar(spriteCake, i < 2 ? chef : explorer);
    displayCake[i]->setEnabled(true);
  }
}

void DecorManager::updateCounterFoodDisplay(int tableIdx, bool turnOn) {
  if (tableIdx < 0) return;
  const size_t t = static_cast<size_t>(tableIdx);
  // Each list is checked by its own size, so a shorter one simply shows nothing for that table.
  if (t < counterFood.size()) counterFood[t]->setEnabled(turnOn);
  if (t < counterPlate.size()) counterPlate[t]->setEnabled(turnOn);
  if (t < counterNumber.size()) counterNumber[t]->setActive(turnOn);
  if (t < readyMarks.size()) readyMarks[t]->setActive(turnOn);
}
