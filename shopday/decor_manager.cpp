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
T byChar(const std::vector<T>& table, eChar c) {
  const int i = idx(c);
  return i >= 0 && i < static_cast<int>(table.size()) ? table[i] : T{};
}
}  // namespace

void DecorManager::start() {
  if (neonSignExpand) neonSignExpand->color = {0, 0, 0, 0};
  if (neonSignHalo) neonSignHalo->color = {0, 0, 0, 0};
  startRoutine(ShowCar());
}

engine::Task DecorManager::ShowCar() {
  auto* anim = window ? window->get<engine::Animator>() : nullptr;
  if (!anim) co_return;
  while (true) {
    co_await engine::seconds(3.0f);
    if (anim->getBool("isRedCar") || anim->getBool("isBlackCar")) continue;
    const int r = engine::random().range(0, 4);
    if (r == 3) anim->setBool("isBlackCar", true);
    if (r == 2) anim->setBool("isRedCar", true);
  }
}

void DecorManager::SetNeonSignColor(eChar _waiter0, eChar _waiter1) {
  flashing_ = true;
  startRoutine(FlashNeonSign(_waiter0, _waiter1));
}

engine::Task DecorManager::FlashNeonSign(eChar _waiter0, eChar _waiter1) {
  // With reduced motion the sign glows steadily in the first waiter's colour.
  if (currentSettings().reducedMotion) {
    if (neonSignExpand) neonSignExpand->color = byChar(neonSignColor, _waiter0);
    if (neonSignHalo) neonSignHalo->color = byChar(neonSignHaloColor, _waiter0);
    co_return;
  }
  while (flashing_) {
    if (neonSignExpand) neonSignExpand->color = byChar(neonSignColor, _waiter0);
    if (neonSignHalo) neonSignHalo->color = byChar(neonSignHaloColor, _waiter0);
    co_await engine::seconds(signColorSwitchTime);
    if (neonSignExpand) neonSignExpand->color = byChar(neonSignColor, _waiter1);
    if (neonSignHalo) neonSignHalo->color = byChar(neonSignHaloColor, _waiter1);
    co_await engine::seconds(signColorSwitchTime);
  }
}

void DecorManager::SetMenuSignContent(eChar _chef) {
  if (menuBoardInfo) menuBoardInfo->picture = byChar(menuBoardContent, _chef);
}

void DecorManager::InitCounterFood(eChar chef, eChar explorer) {  for (size_t i = 0; i < counterFood.size(); ++i) {
    counterFood[i]->picture = byChar(spriteCake, chef);
    counterFood[i]->setEnabled(false);
    if (i < counterPlate.size()) counterPlate[i]->setEnabled(false);
    if (i < counterNumber.size()) counterNumber[i]->setActive(false);
    if (i < readyMarks.size()) readyMarks[i]->setActive(false);
  }
  for (size_t i = 0; i < displayCake.size(); ++i) {
    displayCake[i]->picture = byChar(spriteCake, i < 2 ? chef : explorer);
    displayCake[i]->setEnabled(true);
  }
}

void DecorManager::UpdateCounterFoodDisplay(int _tableIdx, bool _turnOn) {
  if (_tableIdx < 0) return;
  const size_t t = static_cast<size_t>(_tableIdx);
  if (t < counterFood.size()) counterFood[t]->setEnabled(_turnOn);
  if (t < counterPlate.size()) counterPlate[t]->setEnabled(_turnOn);
  if (t < counterNumber.size()) counterNumber[t]->setActive(_turnOn);
  if (t < readyMarks.size()) readyMarks[t]->setActive(_turnOn);
}
