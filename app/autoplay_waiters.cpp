/*
 * Takes a plain snapshot of the running day and picks one waiter's next place from it. The choice
 * reads nothing but the snapshot and keeps no state between calls, so a caller may adjust the
 * snapshot first. Carried dishes and led guests come before new work, and work the other waiter is
 * already heading for is discounted.
 */
#include "app/autoplay_waiters.h"

#include <algorithm>

#include "shopday/day_controller.h"
#include "shopday/kitchen.h"
#include "shopday/table.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "shopday/waiting_line.h"

namespace {

// The walking test matters because heading keeps the last target even after the task there is
// done.
bool headingTo(const FloorView::Waiter& w, PlaceId place) {
  return w.walking && w.heading == place;
}

}  // namespace

FloorView lookAtFloor(const DayController& day) {
  const WaiterCommands& commands = *day.commands;
  FloorView view;
  for (int w = 0; w < 2; ++w) {
    const Waiter& c = *day.waiter[w];
    view.waiters[w] = {c.isCarryingFood, c.foodIdx, c.isBringingCustomerToTable,
                       !commands.hasPerformedTaskAtCurTarget[w], commands.taskObj[w]};
  }
  for (int t = 0; t < kTableCount; ++t) view.tableTaken[t] = day.tables[t]->taken();
  view.orderReady = day.kitchen->readyDishes();
  view.lineLength = static_cast<int>(day.line->size());
  return view;
}

std::string placeName(PlaceId place) {
  if (place == PlaceId::waitLine) return "waitLine";
  if (place == PlaceId::kitchen) return "kitchen";
  // Undoes the +1 of tablePlace: table 2 is place 3 and gives "table2".
  return "table" + std::to_string(idx(place) - 1);
}

std::optional<PlaceId> nextTask(const FloorView& floor, int w) {
  const FloorView::Waiter& me = floor.waiters[w];
  const FloorView::Waiter& other = floor.waiters[1 - w];
  if (me.walking) return std::nullopt;

  if (me.carryingFood) return tablePlace(me.foodIdx);

  // A table is free when nobody sits there and the other waiter is not leading guests to it.
  auto freeForMe = [&](int t) {
    return !floor.tableTaken[t] && !(other.leadingCustomer && headingTo(other, tablePlace(t)));
  };
  // With no table left, the waiter keeps its guests and stays until a later call finds one.
  if (me.leadingCustomer) {
    for (int t = 0; t < 6; ++t)
      if (freeForMe(t)) return tablePlace(t);
    return std::nullopt;
  }

  const int ready =
      static_cast<int>(std::count(floor.orderReady.begin(), floor.orderReady.end(), true));
  const bool otherFetching =
      headingTo(other, PlaceId::kitchen) && !other.carryingFood && !other.leadingCustomer;
  // A single ready dish is left to the other waiter if it is coming for it empty-handed; with two,
  // both may go.
  const bool canFetch = ready > (otherFetching ? 1 : 0);

  int freeTables = 0;
  for (int t = 0; t < 6; ++t) freeTables += !floor.tableTaken[t];
  const bool otherSeating = other.leadingCustomer || headingTo(other, PlaceId::waitLine);
  const bool otherAtLine = headingTo(other, PlaceId::waitLine);
  // With one free table and the other waiter already seating, 1 > 1 fails and this one stays.
  const bool canSeat =
      freeTables > (otherSeating ? 1 : 0) && floor.lineLength > (otherAtLine ? 1 : 0);

  if (canSeat && canFetch) return w == 0 ? PlaceId::waitLine : PlaceId::kitchen;
  if (canFetch) return PlaceId::kitchen;
  if (canSeat) return PlaceId::waitLine;
  return std::nullopt;
}
