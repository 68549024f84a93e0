/*
 * Turns keys and presses into orders, and carries out the task once a waiter arrives. The keys
 * choose the active waiter; a press is then resolved to a place, an obstacle or a floor tile, and
 * a place or tile moves that waiter's target marker and sets its taskObj entry. Waiter passes that
 * entry to WaiterTask on arrival, which takes a customer from the line, seats it, picks up a dish
 * or serves it. The waiter's flags isBringingCustomerToTable and isCarryingFood decide which step
 * is open, so it has a customer or a dish, not both.
 */
#include "shopday/waiter_commands.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/sprite.h"
#include "engine/templates.h"
#include "engine/ui_label.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/figure_animation.h"
#include "shopday/interactive_object.h"
#include "shopday/overlay_tile.h"
#include "shopday/waiter.h"

WaiterCommands* WaiterCommands::player = nullptr;

namespace {
constexpr int kObstacleLayer = 6;
constexpr int kPlaceLayer = 7;
constexpr int kFloorLayer = 9;

void setWaiterAnim(Waiter& waiter, const char* param, bool value) {
  auto* anim = waiter.charAnimation();
  if (anim && anim->charAnimator) anim->charAnimator->setBool(param, value);
}
}  // namespace

WaiterCommands::~WaiterCommands() {
  if (player == this) player = nullptr;
}

void WaiterCommands::awake() {
  player = this;
}

void WaiterCommands::start() {
  level = DayController::level;
  customersFollowing = {};
  activeWaiterIdx = -1;
  taskObj = {eIndividualObjs::none, eIndividualObjs::none};
}

void WaiterCommands::update() {
  if (!level || !level->levelStarted) return;
  if (engine::input().keyPressed(engine::Key::num1)) SelectWaiter(0);
  if (engine::input().keyPressed(engine::Key::num2)) SelectWaiter(1);
}

void WaiterCommands::SelectWaiter(int _waiterIdx) {
  // Only the two waiter slots exist; any other index would point past the waiters.
  if (_waiterIdx != 0 && _waiterIdx != 1) return;
  activeWaiterIdx = _waiterIdx;
  for (int w = 0; w < 2; ++w)
    if (level->waiter[w]) level->waiter[w]->activeIndicator->setActive(w == _waiterIdx);
  level->events.waiterSelected.invoke(_waiterIdx);
}

void WaiterCommands::lateUpdate() {
  if (level && level->DayUnderway()) ClickOnTile();
}

std::optional<engine::ColliderHit> WaiterCommands::GetFocusedOnTile() {
  auto* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Vec3 p = camera->screenToWorld(engine::input().pointer());
  const auto hits = engine::overlapPointAll({p.x, p.y});
  // With no waiter chosen the index is -1, which must not reach the array accesses in the loop.
  if (activeWaiterIdx == -1) return std::nullopt;

  // Colliders can overlap at one point, so the hits are sorted by layer first. A place wins over
  // an obstacle and an obstacle over the floor: pressing a table that stands on a tile gives the
  // table.
  std::optional<engine::ColliderHit> place, obstacleHit, tile;
  for (const auto& hit : hits) {
    engine::log("hit layer: " + std::to_string(hit.layer));
    if (hit.layer == kPlaceLayer) {
      auto* io = hit.object->get<InteractiveObject>();
      if (!io) continue;
      // Each waiter has a spot of its own at every place: two never stand on one another.
      const auto& spots =
          activeWaiterIdx == 1 && !secondWaiterAtObjPos.empty() ? secondWaiterAtObjPos
                                                                : waiterAtObjPos;
      // The marker moves here already, so for a place ClickOnTile only has to set taskObj. The
      // spots are indexed by eIndividualObjs, so the kitchen (7) needs a list of at least eight
      // entries.
      waiterTargetPos[activeWaiterIdx]->setWorldPosition(spots[idx(io->obj)]->worldPosition());
      // Lets Waiter::CheckReachedTarget run the task again, even when the same place is pressed
      // twice in a row.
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

  if (Waiter* w = level->waiter[activeWaiterIdx]) setWaiterAnim(*w, "isMoving", true);
  overlayTile = hit->object;
  engine::log("layer num: " + std::to_string(hit->layer));
  // An obstacle gives no new order: the marker and taskObj keep what the last accepted press set.
  if (hit->layer == kObstacleLayer) {
    engine::log("hit obstacle");
    return;
  }
  if (hit->layer == kPlaceLayer) {
    taskObj[activeWaiterIdx] = hit->object->get<InteractiveObject>()->obj;
  } else {
    // On arrival WaiterTask matches no branch for none, so the waiter just walks there.
    taskObj[activeWaiterIdx] = eIndividualObjs::none;
    waiterTargetPos[activeWaiterIdx]->setWorldPosition(hit->object->worldPosition());
  }
  if (auto* tile = hit->object->get<OverlayTile>()) tile->ShowHighlight();
  if (AudioManager::am) AudioManager::am->AnswerPress(eSFX::send);  // the waiter is off
}

InteractiveObject* WaiterCommands::GetInteractingObj() const {
  return overlayTile ? overlayTile->get<InteractiveObject>() : nullptr;
}

void WaiterCommands::WaiterTask(eIndividualObjs _obj, Waiter* _curWaiter) {
  if (!_curWaiter) return;
  if (_obj == eIndividualObjs::waitLine) {
    TakeCustomerFromLine(*_curWaiter);
  } else if (_obj >= eIndividualObjs::table0 && _obj <= eIndividualObjs::table5) {
    // Table places start at 1 while table indices start at 0: table2 has the value 3 and becomes
    // index 2.
    ServeOrSeatAtTable(idx(_obj) - 1, *_curWaiter);
  } else if (_obj == eIndividualObjs::kitchen) {
    PickUpFood(*_curWaiter);
  }
}

void WaiterCommands::TakeCustomerFromLine(Waiter& _curWaiter) {
  if (level->customersInLine.empty() || _curWaiter.isCarryingFood ||
      _curWaiter.isBringingCustomerToTable) {
    engine::log("can't do that now");
    return;
  }
  // Only the head of the line can be taken; its pointer is kept before the entry is erased below.
  InteractiveObject* c = level->customersInLine.front();
  _curWaiter.curCustomer = c;
  c->cusStatus = eCustomerStatus::toTable;
  if (auto* f = c->followerObj()) f->cusStatus = eCustomerStatus::toTable;
  level->customersInLine.erase(level->customersInLine.begin());

  if (auto* a = c->agent()) a->endReachedDistance = 1.0f;
  // The customer is sent after the waiter and the follower after the customer, each stopping 1.0
  // short, so they walk in a row.
  level->UpdateCustomerSetTarget(c, 1.0f, &c->object(), &_curWaiter.object());

  // The front position is marked free before the rest of the line is told to move up.
  level->linePosHasCustomer[0] = false;
  level->MoveCustomerUp();

  _curWaiter.isBringingCustomerToTable = true;
  level->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::customer);
}

void WaiterCommands::ServeOrSeatAtTable(int _tableIdx, Waiter& _curWaiter) {
  // interactiveObjs begins with the waiting line, so table index 0 sits at entry 1.
  InteractiveObject* table = level->interactiveObjs[_tableIdx + 1];
  if (_curWaiter.isCarryingFood) {
    // A dish belongs to the table that ordered it. At a wrong table the waiter keeps the dish and
    // can still walk to the right one.
    if (_curWaiter.foodIdx != _tableIdx) {
      level->ShowSign(eFloorSign::wrongTable, _curWaiter.object());
      return;
    }
    setWaiterAnim(_curWaiter, "hasFood", false);
    if (table->tableNumberGFX) table->tableNumberGFX->setActive(false);
    if (table->plate) table->plate->setActive(true);
    const int chef = idx(level->chefChar);
    // If pFood holds six dishes, a chef of none (6) falls outside it: no dish appears on the
    // table, but the meal still starts.
    if (chef >= 0 && chef < static_cast<int>(level->pFood.size()) && table->foodPos)
      table->food = &engine::instantiateAt(level->pFood[chef], table->foodPos->worldPosition(),
                                           table->foodPos);
    // The carried dish is not moved to the table. It is removed here, and a separate one has been
    // made at foodPos.
    if (_curWaiter.foodObj) _curWaiter.foodObj->remove();
    _curWaiter.foodObj = nullptr;
    // The meal runs as a routine of the table, not of the waiter, who is free for the next order.
    table->startRoutine(table->CustomerEat());
    _curWaiter.isCarryingFood = false;
    if (_curWaiter.tTableNum) _curWaiter.tTableNum->object().setActive(false);
    level->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::none);
    return;
  }

  if (!_curWaiter.isBringingCustomerToTable) return;
  // Nothing changes when the table is taken: the customer stays with the waiter, who can try
  // another one.
  if (table->tableTaken) {
    level->ShowSign(eFloorSign::tableTaken, _curWaiter.object());
    return;
  }
  InteractiveObject* c = _curWaiter.curCustomer;
  // Tightened from the 1.0 used while walking behind the waiter, so that the customer and follower
  // end up close to their own standing spots.
  if (auto* a = c->agent()) a->endReachedDistance = 0.2f;
  level->UpdateCustomerSetTarget(c, 0.2f, table->cusObjStandPos[0], table->cusObjStandPos[1]);
  // curCustomer stays set, so this flag alone tells whether a customer is being led.
  _curWaiter.isBringingCustomerToTable = false;
  level->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::none);
  table->tableTaken = true;
  table->seatedCustomer = c;
  // The wait for food is started on the kitchen's behaviour, with the table passed as an index
  // from 0 to 5.
  level->interactiveObjs[idx(eIndividualObjs::kitchen)]->CustomerWaitingForFood(_tableIdx);
}

void WaiterCommands::PickUpFood(Waiter& _curWaiter) {
  if (_curWaiter.isCarryingFood || _curWaiter.isBringingCustomerToTable) return;
  InteractiveObject* kitchen = level->interactiveObjs[idx(eIndividualObjs::kitchen)];
  int t = -1;
  // The lowest table index wins, not the oldest order: with dishes ready for 1 and 4, the one for
  // 1 is taken.
  for (int i = 0; i < 6 && t < 0; ++i)
    if (kitchen->orderReady[i]) t = i;
  if (t < 0) {
    level->ShowSign(eFloorSign::notReady, _curWaiter.object());
    return;
  }

  // Clearing the entry keeps the other waiter from picking up the same dish.
  kitchen->orderReady[t] = false;
  setWaiterAnim(_curWaiter, "hasFood", true);
  const int chef = idx(level->chefChar);
  if (chef >= 0 && chef < static_cast<int>(level->pFood.size()))
    _curWaiter.foodObj = &engine::instantiate(level->pFood[chef], _curWaiter.foodContainer);
  _curWaiter.isCarryingFood = true;
  _curWaiter.foodIdx = t;
  if (_curWaiter.tTableNum) {
    // Shown numbers start at 1, so index 0 reads as table 1. foodIdx keeps the index, which is
    // what serving compares.
    _curWaiter.tTableNum->setText(std::to_string(t + 1));
    _curWaiter.tTableNum->object().setActive(true);
  }
  if (DecorManager::decor) DecorManager::decor->UpdateCounterFoodDisplay(t, false);
  level->events.waiterCarries.invoke(_curWaiter.charIdx, eCarrying::food);
  // The dish has left the kitchen, so this table's light goes back to its idle colour.
  level->cookingProgressLights[t]->color = level->cookingProgress[idx(eCookingStatus::none)];
}
