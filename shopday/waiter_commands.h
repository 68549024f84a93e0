#pragma once
// Turns the player's keys and taps into orders for the two waiters, and holds the rules of
// what a waiter does at each place: at the line it takes the front pair, at a table it seats
// the pair it leads or serves the dish it carries, at the kitchen it picks up a ready dish.
#include <array>
#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/physics.h"
#include "shopday/order_queue.h"
#include "state/enums.h"

namespace engine {
class Object;
}

class AudioManager;
class DayController;
class FloorOverlay;
class Place;
class Waiter;

class WaiterCommands : public engine::Behaviour {
 public:
  // Handed in by the shop scene's builder.
  DayController* day = nullptr;
  FloorOverlay* overlay = nullptr;
  AudioManager* audio = nullptr;
  std::vector<engine::Object*> waiterTargetPos;  // the two waiters' target markers
  // The queued-orders assist: a place tapped while the selected waiter is busy waits its turn.
  bool queueOrders = false;
  OrderQueue queue;

  int activeWaiterIdx = -1;  // selected waiter, -1 none
  // Where each waiter was last sent (none: a floor cell), and whether it did the task there.
  std::array<PlaceId, 2> taskObj{PlaceId::none, PlaceId::none};
  std::array<bool, 2> hasPerformedTaskAtCurTarget{};

  // Makes waiter `waiterIdx` (0 or 1) the one that floor taps steer: the HUD's tabs and the
  // keys 1 and 2 come here.
  void selectWaiter(int waiterIdx);
  // Sends the selected waiter to `place`, as a tap on it would (keys and pads come here).
  void sendTo(Place& place);
  // On its way to a place whose task it has not done yet.
  bool busy(int waiterIdx) const;
  // The markers stay out of sight until a waiter is sent.
  void hideMarkers();
  // The waiter stands at its marker: the task of the place it was sent to runs, once.
  void arrived(Waiter& waiter);

 protected:
  void update() override;
  void lateUpdate() override;

 private:
  void clickOnTile();
  // Sends waiter `w` to `place` now.
  void send(int w, Place& place);
  // Waiter `w` was sent for the front pair and is not there yet: another order leaves the pair
  // in line, and the waiter says so (given whether it was fetching before the order).
  bool fetching(int w) const;
  void tellIfLeadDropped(int w, bool wasFetching);
  // With queued orders on and the selected waiter busy: `place` is queued (true), or refused
  // when three already wait.
  bool queued(Place& place);
  std::optional<engine::ColliderHit> getFocusedOnTile();
  // What of the shop's floor lies under the pointer: places, cells, what stands there.
  std::vector<engine::ColliderHit> hitsUnderPointer() const;
  void waiterTask(PlaceId obj, Waiter& curWaiter);
  void takeCustomerFromLine(Waiter& curWaiter);
  void serveOrSeatAtTable(int tableIdx, Waiter& curWaiter);
  void pickUpFood(Waiter& curWaiter);
};
