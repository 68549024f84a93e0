#include "shopday/waiter_commands.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "engine/ui_label.h"
#include "shopday/customer_pair.h"
#include "shopday/day_controller.h"
#include "shopday/figure_animation.h"
#include "shopday/floor_overlay.h"
#include "shopday/kitchen.h"
#include "shopday/overlay_tile.h"
#include "shopday/place.h"
#include "shopday/table.h"
#include "shopday/waiter.h"
#include "shopday/waiting_line.h"

namespace {
constexpr int kObstacleLayer = 6;
constexpr int kPlaceLayer = 7;
constexpr int kFloorLayer = 9;

void setWaiterAnim(Waiter& waiter, const char* param, bool value) {
  auto* anim = waiter.charAnimation();
  if (anim && anim->charAnimator) anim->charAnimator->setBool(param, value);
}

// The dish the day's chef cooks, or none.
const engine::Template* chefsDish(const DayController& day) {
  const int chef = idx(day.chefChar);
  return chef >= 0 && chef < static_cast<int>(day.dishes.size()) ? &day.dishes[chef] : nullptr;
}
}  // namespace

void WaiterCommands::update() {
  if (!day->levelStarted) return;
  if (engine::input().keyPressed(engine::Key::num1)) SelectWaiter(0);
  if (engine::input().keyPressed(engine::Key::num2)) SelectWaiter(1);
}

void WaiterCommands::SelectWaiter(int _waiterIdx) {
  // Only the two waiter slots exist; any other index would point past the waiters.
  if (_waiterIdx != 0 && _waiterIdx != 1) return;
  activeWaiterIdx = _waiterIdx;
  for (int w = 0; w < 2; ++w)
    if (day->waiter[w]) day->waiter[w]->activeIndicator->setActive(w == _waiterIdx);
  day->events.waiterSelected.invoke(_waiterIdx);
}

void WaiterCommands::hideMarkers() {
  for (auto* marker : waiterTargetPos)
    if (auto* picture = marker->get<engine::SpriteRenderer>()) picture->setEnabled(false);
}

void WaiterCommands::lateUpdate() {
  if (day->DayUnderway()) ClickOnTile();
}

std::optional<engine::ColliderHit> WaiterCommands::GetFocusedOnTile() {
  auto* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vec3 p = camera->screenToWorld(engine::input().pointer());
  const auto hits = engine::overlapPointAll({p.x, p.y});
  if (activeWaiterIdx == -1) return std::nullopt;

  std::optional<engine::ColliderHit> place, obstacleHit, tile;
  for (const auto& hit : hits) {
    engine::log("hit layer: " + std::to_string(hit.layer));
    if (hit.layer == kPlaceLayer) {
      auto* at = hit.object->get<Place>();
      if (!at) continue;
      waiterTargetPos[activeWaiterIdx]->setWorldPosition(
          at->waiterSpots[activeWaiterIdx]->worldPosition());
      hasPerformedTaskAtCurTarget[activeWaiterIdx] = false;
      place = hit;
    } else if (hit.layer == kObstacleLayer) {
      obstacleHit = hit;
    } else if (hit.layer == kFloorLayer) {
      tile = hit;
    }
  }
  if (place) return place;
  if (obstacleHit) return obstacleHit;
  return tile;
}

void WaiterCommands::ClickOnTile() {
  if (!engine::input().primaryPressed()) return;
  // A press on a shown button or slider belongs to the HUD, not to the floor under it.
  if (engine::input().pointerOverWidget()) return;
  const auto hit = GetFocusedOnTile();
  if (!hit) return;

  if (Waiter* w = day->waiter[activeWaiterIdx]) setWaiterAnim(*w, "isMoving", true);
  engine::log("layer num: " + std::to_string(hit->layer));
  if (hit->layer == kObstacleLayer) {
    engine::log("hit obstacle");
    return;
  }
  if (hit->layer == kPlaceLayer) {
    taskObj[activeWaiterIdx] = hit->object->get<Place>()->id;
  } else {
    taskObj[activeWaiterIdx] = eIndividualObjs::none;
    waiterTargetPos[activeWaiterIdx]->setWorldPosition(hit->object->worldPosition());
  }
  if (auto* tile = hit->object->get<OverlayTile>()) overlay->light(*tile);
  if (audio) audio->AnswerPress(eSFX::send);  // the waiter is off
}

void WaiterCommands::arrived(Waiter& waiter) {
  const int w = waiter.charIdx;
  if (hasPerformedTaskAtCurTarget[w]) return;
  WaiterTask(taskObj[w], waiter);
  hasPerformedTaskAtCurTarget[w] = true;
}

void WaiterCommands::WaiterTask(eIndividualObjs _obj, Waiter& _curWaiter) {
  if (_obj == eIndividualObjs::waitLine) {
    TakeCustomerFromLine(_curWaiter);
  } else if (_obj >= eIndividualObjs::table0 && _obj <= eIndividualObjs::table5) {
    ServeOrSeatAtTable(idx(_obj) - 1, _curWaiter);
  } else if (_obj == eIndividualObjs::kitchen) {
    PickUpFood(_curWaiter);
  }
}

void WaiterCommands::TakeCustomerFromLine(Waiter& _curWaiter) {
  if (day->line->empty() || _curWaiter.isCarryingFood || _curWaiter.isBringingCustomerToTable) {
    engine::log("can't do that now");
    return;
  }
  _curWaiter.ledPair = day->leadFromLine(_curWaiter.object());
  _curWaiter.isBringingCustomerToTable = true;
  day->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::customer);
}

void WaiterCommands::ServeOrSeatAtTable(int _tableIdx, Waiter& _curWaiter) {
  Table& table = *day->tables[_tableIdx];
  if (_curWaiter.isCarryingFood) {
    if (_curWaiter.foodIdx != _tableIdx) {
      day->ShowSign(eFloorSign::wrongTable, _curWaiter.object());
      return;
    }
    setWaiterAnim(_curWaiter, "hasFood", false);
    const engine::Template* dish = chefsDish(*day);
    table.serve(dish ? *dish : engine::Template{});
    if (_curWaiter.foodObj) _curWaiter.foodObj->remove();
    _curWaiter.foodObj = nullptr;
    if (CustomerPair* pair = table.pair()) pair->eat();
    _curWaiter.isCarryingFood = false;
    if (_curWaiter.tTableNum) _curWaiter.tTableNum->object().setActive(false);
    day->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::none);
    return;
  }

  if (!_curWaiter.isBringingCustomerToTable) return;
  if (table.taken()) {
    day->ShowSign(eFloorSign::tableTaken, _curWaiter.object());
    return;
  }
  CustomerPair& pair = *_curWaiter.ledPair;
  _curWaiter.isBringingCustomerToTable = false;
  _curWaiter.ledPair = nullptr;
  day->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::none);
  day->seat(pair, table);
}

void WaiterCommands::PickUpFood(Waiter& _curWaiter) {
  if (_curWaiter.isCarryingFood || _curWaiter.isBringingCustomerToTable) return;
  const std::optional<int> t = day->kitchen->takeDish();
  if (!t) {
    day->ShowSign(eFloorSign::notReady, _curWaiter.object());
    return;
  }
  setWaiterAnim(_curWaiter, "hasFood", true);
  if (const engine::Template* dish = chefsDish(*day))
    _curWaiter.foodObj = &engine::instantiate(*dish, _curWaiter.foodContainer);
  _curWaiter.isCarryingFood = true;
  _curWaiter.foodIdx = *t;
  if (_curWaiter.tTableNum) {
    _curWaiter.tTableNum->setText(std::to_string(*t + 1));
    _curWaiter.tTableNum->object().setActive(true);
  }
  day->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::food);
}
