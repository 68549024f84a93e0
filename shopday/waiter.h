#pragma once
// A waiter: what it carries (a customer it leads, a dish and the dish's table number), its
// target marker, and the arrival check that runs the task of the place it was sent to.
#include "engine/behaviour.h"
#include "state/enums.h"

namespace engine {
class Label;
class Object;
class PathAgent;
}  // namespace engine

class DayController;
class OverlayTile;
class WaiterCommands;
class FigureAnimation;
class InteractiveObject;

class Waiter : public engine::Behaviour {
 public:
  engine::Object* charGFX = nullptr;  // the figure; driven through FigureAnimation
  int charIdx = 0;                    // waiter slot, 0 or 1
  OverlayTile* activeTile = nullptr;
  bool hasFoodInHand = false;
  bool isBringingCustomerToTable = false;
  bool isCarryingFood = false;
  int foodIdx = 0;  // table index of the dish carried
  engine::Object* foodObj = nullptr;
  engine::Object* foodContainer = nullptr;
  float distanceToTarget = 0;  // last arrival test, for inspection
  eIndividualObjs curTargetObj = eIndividualObjs::waitLine;
  engine::Label* tTableNum = nullptr;  // table number of the dish carried
  engine::Object* activeIndicator = nullptr;
  InteractiveObject* curCustomer = nullptr;
  engine::Object* target = nullptr;  // one of WaiterCommands::waiterTargetPos

  // Runs the task of the place sent to once the waiter stands at its spot.
  void CheckReachedTarget();
  bool ReachedEndOfPath(eIndividualObjs _indiObj);
  // Watches for arrivals again (until the day ends).
  void CheckWaiterTask();

  engine::PathAgent* agent() const;
  FigureAnimation* charAnimation() const;

 protected:
  void start() override;
  void update() override;

 private:
  DayController* level = nullptr;
  WaiterCommands* player = nullptr;
  engine::PathAgent* agent_ = nullptr;  // looked up once: the arrival check runs every frame
  bool watching_ = false;               // arrivals are checked every frame of the day
};
