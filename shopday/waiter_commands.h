#pragma once
// Turns the player's keys and taps into orders for the two waiters, and holds the rules of
// what a waiter does at each place.
#include <array>
#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/physics.h"
#include "state/enums.h"

namespace engine {
class Object;
}

class Waiter;
class DayController;
class InteractiveObject;

class WaiterCommands : public engine::Behaviour {
 public:
  static WaiterCommands* player;

  ~WaiterCommands() override;

  Waiter* activeChar = nullptr;

 private:
  unsigned obstacle = 1u << 6;             // unused by the logic: layers are fixed
  unsigned interactiveObjLayer = 1u << 7;  // unused by the logic

 public:
  std::vector<engine::Object*> waiterAtObjPos;   // waiter spot per place, eIndividualObjs order
  std::vector<engine::Object*> secondWaiterAtObjPos;  // the second waiter's spots, same order
  std::vector<engine::Object*> waiterTargetPos;  // the two waiters' target markers
  std::array<InteractiveObject*, 2> customersFollowing{};

 private:
  DayController* level = nullptr;

 public:
  int activeWaiterIdx = -1;  // selected waiter, -1 none

 private:
  engine::Object* overlayTile = nullptr;  // object of the last accepted tap

 public:
  std::array<eIndividualObjs, 2> taskObj{eIndividualObjs::none, eIndividualObjs::none};
  std::array<bool, 2> hasPerformedTaskAtCurTarget{};

  // Makes waiter `_waiterIdx` (0 or 1) the one that floor taps steer: the HUD's tabs and the
  // keys 1 and 2 come here.
  void SelectWaiter(int _waiterIdx);
  void ClickOnTile();
  std::optional<engine::ColliderHit> GetFocusedOnTile();
  InteractiveObject* GetInteractingObj() const;
  void WaiterTask(eIndividualObjs _obj, Waiter* _curWaiter);

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  void TakeCustomerFromLine(Waiter& _curWaiter);
  void ServeOrSeatAtTable(int _tableIdx, Waiter& _curWaiter);
  void PickUpFood(Waiter& _curWaiter);
};
