/*
 * Turns taps, keys and queued orders into errands for the two waiters, and does the work once they
 * get there. Sending a waiter to a place moves its marker, records the place in taskObj and lowers
 * hasPerformedTaskAtCurTarget. When the waiter reaches the marker, arrived runs the task, raises
 * the flag and sends it on to the next queued place. What a task does depends on whether the
 * waiter leads a pair or carries a dish; each pick-up refuses full hands, so it does not do both.
 */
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
  // The index is checked against the list, so a chef without a dish gives null and callers must
  // test for it.
  return chef >= 0 && chef < static_cast<int>(day.dishes.size()) ? &day.dishes[chef] : nullptr;
}
}  // namespace

void WaiterCommands::update() {
  if (!day->levelStarted) return;
  if (engine::input().actionPressed(engine::Action::choose1)) selectWaiter(0);
  if (engine::input().actionPressed(engine::Action::choose2)) selectWaiter(1);
}

void WaiterCommands::selectWaiter(int waiterIdx) {
  // Only the two waiter slots exist; any other index would point past the waiters.
  if (waiterIdx != 0 && waiterIdx != 1) return;
  // The waiter's own tab again: its queued orders are let go.
  if (waiterIdx == activeWaiterIdx) queue.clear(waiterIdx);
  activeWaiterIdx = waiterIdx;
  for (int w = 0; w < 2; ++w)
    if (day->waiter[w]) day->waiter[w]->activeIndicator->setActive(w == waiterIdx);
  day->events.waiterSelected.invoke(waiterIdx);
}

void WaiterCommands::hideMarkers() {
  // Only the picture is switched off; the marker itself must stay, because its position is where
  // the waiter walks.
  for (auto* marker : waiterTargetPos)
    if (auto* picture = marker->get<engine::SpriteRenderer>()) picture->setEnabled(false);
}

void WaiterCommands::lateUpdate() {
  if (day->dayUnderway()) clickOnTile();
}

// Besides finding what was hit, this already redirects the active waiter when a place is among the
// hits: it moves the marker and lowers the done flag. Call it only with a waiter selected and once
// the tap is known not to be queued. A place wins over an obstacle, and an obstacle over a floor
// cell, whatever order the hits come in.
std::optional<engine::ColliderHit> WaiterCommands::getFocusedOnTile() {
  const auto hits = hitsUnderPointer();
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

std::vector<engine::ColliderHit> WaiterCommands::hitsUnderPointer() const {
  auto* camera = engine::Camera::main();
  if (!camera) return {};
  const engine::Vec3 p = camera->screenToWorld(engine::input().pointer());
  return engine::overlapPointAll({p.x, p.y});
}

void WaiterCommands::clickOnTile() {
  if (!engine::input().primaryPressed()) return;
  // A press on a shown button or slider belongs to the HUD, not to the floor under it.
  if (engine::input().pointerOverWidget()) return;
  if (activeWaiterIdx == -1) {
    if (!hitsUnderPointer().empty()) day->events.nobodySelected.invoke();
    return;
  }
  // Queueing is tried before getFocusedOnTile, which would pull a busy waiter off its present
  // errand. Only places can be queued; a tap on bare floor sends the waiter there at once.
  if (queueOrders) {
    for (const auto& hit : hitsUnderPointer())
      if (hit.layer == kPlaceLayer)
        if (Place* at = hit.object->get<Place>(); at && queued(*at)) return;
  }
  const int who = activeWaiterIdx;
  // This has to be read before getFocusedOnTile lowers the done flag. Afterwards a waiter that had
  // already finished at the line would look as if it were still on its way there.
  const bool wasFetching = fetching(who);
  const auto hit = getFocusedOnTile();
  if (!hit) return;

  if (Waiter* w = day->waiter[activeWaiterIdx]) setWaiterAnim(*w, "isMoving", true);
  engine::log("layer num: " + std::to_string(hit->layer));
  // An obstacle leaves the marker and taskObj as they were, so the earlier errand stands.
  if (hit->layer == kObstacleLayer) {
    engine::log("hit obstacle");
    return;
  }
  if (hit->layer == kPlaceLayer) {
    taskObj[activeWaiterIdx] = hit->object->get<Place>()->id;
  } else {
    // With no place recorded, arriving at a floor cell runs no task, and the waiter does not count
    // as busy on the way.
    taskObj[activeWaiterIdx] = PlaceId::none;
    waiterTargetPos[activeWaiterIdx]->setWorldPosition(hit->object->worldPosition());
  }
  if (auto* tile = hit->object->get<OverlayTile>()) overlay->light(*tile);
  if (audio) audio->answerPress(Sound::send);  // the waiter is off
  tellIfLeadDropped(who, wasFetching);
}

// True while the waiter is still on its way to the line and somebody is waiting there.
bool WaiterCommands::fetching(int w) const {
  return taskObj[w] == PlaceId::waitLine && !hasPerformedTaskAtCurTarget[w] && !day->line->empty();
}

// Call this after taskObj has its new value; wasFetching must come from before the change.
void WaiterCommands::tellIfLeadDropped(int w, bool wasFetching) {
  if (wasFetching && taskObj[w] != PlaceId::waitLine)
    if (Waiter* waiter = day->waiter[w])
      day->showSign(FloorSignKind::leadDropped, waiter->object());
}

void WaiterCommands::sendTo(Place& place) {
  if (!day->dayUnderway()) return;
  if (activeWaiterIdx == -1) {
    day->events.nobodySelected.invoke();
    return;
  }
  if (queued(place)) return;
  send(activeWaiterIdx, place);
}

bool WaiterCommands::busy(int w) const {
  return taskObj[w] != PlaceId::none && !hasPerformedTaskAtCurTarget[w];
}

// Returns true when the tap has been dealt with here and must not send the waiter now. That
// includes a full queue: the fourth order is dropped, and only the missing sound tells the player.
// An idle waiter gives false and is sent directly.
bool WaiterCommands::queued(Place& place) {
  const int w = activeWaiterIdx;
  if (!queueOrders || w < 0 || !busy(w)) return false;
  if (queue.push(w, place.id) && audio) audio->answerPress(Sound::send);
  return true;
}

void WaiterCommands::send(int w, Place& place) {
  // As with a tap, this is read before the flag and taskObj change.
  const bool wasFetching = fetching(w);
  waiterTargetPos[w]->setWorldPosition(place.waiterSpots[w]->worldPosition());
  hasPerformedTaskAtCurTarget[w] = false;
  if (Waiter* waiter = day->waiter[w]) setWaiterAnim(*waiter, "isMoving", true);
  taskObj[w] = place.id;
  if (audio) audio->answerPress(Sound::send);
  tellIfLeadDropped(w, wasFetching);
}

void WaiterCommands::arrived(Waiter& waiter) {
  const int w = waiter.charIdx;
  if (hasPerformedTaskAtCurTarget[w]) return;
  waiterTask(taskObj[w], waiter);
  // The flag is raised before the queue is read, because send lowers it again for the next errand.
  // The other way round, the next place would count as done and its task would not run.
  hasPerformedTaskAtCurTarget[w] = true;
  if (auto next = queue.pop(w))
    if (Place* place = day->place(*next)) send(w, *place);
}

void WaiterCommands::waiterTask(PlaceId obj, Waiter& curWaiter) {
  if (obj == PlaceId::waitLine) {
    takeCustomerFromLine(curWaiter);
  } else if (obj >= PlaceId::table0 && obj <= PlaceId::table5) {
    // This relies on the table ids being consecutive with table0 at index 1, so that table0
    // becomes tables[0] and table5 becomes tables[5].
    serveOrSeatAtTable(idx(obj) - 1, curWaiter);
  } else if (obj == PlaceId::kitchen) {
    pickUpFood(curWaiter);
  }
}

void WaiterCommands::takeCustomerFromLine(Waiter& curWaiter) {
  if (day->line->empty() || curWaiter.isCarryingFood || curWaiter.isBringingCustomerToTable) {
    engine::log("can't do that now");
    // An empty line is named first, even if the waiter's hands are full as well.
    day->showSign(day->line->empty() ? FloorSignKind::lineEmpty : FloorSignKind::handsFull,
                  curWaiter.object());
    return;
  }
  // ledPair and isBringingCustomerToTable are set together and cleared together, since seating
  // follows the pointer on the strength of the flag alone.
  curWaiter.ledPair = day->leadFromLine(curWaiter.object());
  curWaiter.isBringingCustomerToTable = true;
  day->events.waiterCarries.invoke(curWaiter.charIdx, Carrying::customer);
}

// A carried dish is dealt with first, then a led pair. A refusal only shows a sign and changes
// nothing, so the waiter keeps its dish or pair and can try another table.
void WaiterCommands::serveOrSeatAtTable(int tableIdx, Waiter& curWaiter) {
  Table& table = *day->tables[tableIdx];
  if (curWaiter.isCarryingFood) {
    if (curWaiter.foodIdx != tableIdx) {
      day->showSign(FloorSignKind::wrongTable, curWaiter.object());
      return;
    }
    setWaiterAnim(curWaiter, "hasFood", false);
    const engine::Template* dish = chefsDish(*day);
    // Without a dish for the chef an empty template goes in: the plate still replaces the tag, but
    // no dish is created.
    table.serve(dish ? *dish : engine::Template{});
    if (curWaiter.foodObj) curWaiter.foodObj->remove();
    curWaiter.foodObj = nullptr;
    if (CustomerPair* pair = table.pair()) pair->eat();
    curWaiter.isCarryingFood = false;
    if (curWaiter.tableNumLabel) curWaiter.tableNumLabel->object().setActive(false);
    day->events.waiterCarries.invoke(curWaiter.charIdx, Carrying::none);
    return;
  }

  if (!curWaiter.isBringingCustomerToTable) {
    day->showSign(FloorSignKind::nothingToDo, curWaiter.object());
    return;
  }
  if (table.taken()) {
    day->showSign(FloorSignKind::tableTaken, curWaiter.object());
    return;
  }
  // The pair is held by reference before ledPair is cleared, as seat still needs it.
  CustomerPair& pair = *curWaiter.ledPair;
  curWaiter.isBringingCustomerToTable = false;
  curWaiter.ledPair = nullptr;
  day->events.waiterCarries.invoke(curWaiter.charIdx, Carrying::none);
  day->seat(pair, table);
}

// The hands are checked before takeDish, because that call already takes the dish off the counter,
// and refusing afterwards would lose it.
void WaiterCommands::pickUpFood(Waiter& curWaiter) {
  if (curWaiter.isCarryingFood || curWaiter.isBringingCustomerToTable) {
    day->showSign(FloorSignKind::handsFull, curWaiter.object());
    return;
  }
  const std::optional<int> t = day->kitchen->takeDish();
  if (!t) {
    day->showSign(FloorSignKind::notReady, curWaiter.object());
    return;
  }
  setWaiterAnim(curWaiter, "hasFood", true);
  if (const engine::Template* dish = chefsDish(*day))
    curWaiter.foodObj = &engine::instantiate(*dish, curWaiter.foodContainer);
  curWaiter.isCarryingFood = true;
  // foodIdx counts tables from 0 while the label counts from 1, so a dish for index 2 reads 3,
  // like the tag on that table.
  curWaiter.foodIdx = *t;
  if (curWaiter.tableNumLabel) {
    curWaiter.tableNumLabel->setText(std::to_string(*t + 1));
    curWaiter.tableNumLabel->object().setActive(true);
  }
  day->events.waiterCarries.invoke(curWaiter.charIdx, Carrying::food);
}
