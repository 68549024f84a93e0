#pragma once
// Everything on the shop floor that takes part in serving: the waiting line, the six tables,
// the kitchen, and every customer and customer follower. `obj`, `isWaitArea` and `isFollower`
// tell the roles apart.
#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "state/enums.h"
#include "state/tuning.h"

namespace engine {
class DestinationSetter;
class Object;
class PathAgent;
}  // namespace engine

class DecorManager;
class DayController;
class FigureAnimation;

class InteractiveObject : public engine::Behaviour {
 public:
  eIndividualObjs obj = eIndividualObjs::waitLine;

  // --- Table ---
  bool tableTaken = false;
  std::vector<engine::Object*> cusObjStandPos;  // [0] the follower's spot, [1] the customer's
  std::vector<engine::Object*> seatPos;         // [0] front seat (follower), [1] back seat
  InteractiveObject* seatedCustomer = nullptr;
  engine::Object* food = nullptr;
  engine::Object* foodPos = nullptr;
  engine::Object* plate = nullptr;
  engine::Object* tableNumberGFX = nullptr;
  bool isWaitArea = false;

  // --- Customer ---
  bool isFollower = false;
  engine::Object* follower = nullptr;
  engine::Object* followerInLinePos = nullptr;
  float customerEatCount = 0;                                 // seconds eaten so far
  float totalTimeCustomerEat = tuning::totalTimeCustomerEat;  // seconds of game time a meal lasts
  float distanceToTarget = 0;                                 // last arrival test, for inspection
  engine::Object* sitFrontGFX = nullptr;
  engine::Object* sitBackGFX = nullptr;
  eCustomerStatus cusStatus = eCustomerStatus::enter;

  // --- Kitchen ---
  float cookSpeed = tuning::cookSpeed;  // progress per one-second step; 1.0 is cooked
  float orderProgress = 0;
  std::array<bool, 6> orderReady{};
  bool hasReadyOrder = false;

  // A customer's walking animation and, once it stands in the line, its facing.
  void CheckCustomerMoving();
  bool CustomerStopInLine();
  bool ReachedEndOfPath(InteractiveObject* _checkedObj);
  void CustomerWaitingForFood(int _tableIdx);
  engine::Task CheckCustomerSeated(int _tableIdx);
  engine::Task UpdateCusGFX(bool _showSit, int _tableIdx);
  void CustomerGFXUpdate(int _tableIdx);
  engine::Task StartCookingProgress(int _tableIdx);
  engine::Task CustomerEat();
  void CustomerStartEating();
  void StopAllCurCoroutine();

  // The walking parts of a customer or follower (null on places).
  engine::PathAgent* agent() const;
  engine::DestinationSetter* destinationSetter() const;
  FigureAnimation* charAnimation() const;
  // The follower's own behaviour, or null.
  InteractiveObject* followerObj() const;

 protected:
  void start() override;
  void update() override;

 private:
  bool isMoving = false;
  bool facesLine_ = false;  // turned to the front since it last stood still
  // The walking parts, looked up on first use: every figure asks for them every frame.
  mutable engine::PathAgent* agent_ = nullptr;
  mutable engine::DestinationSetter* setter_ = nullptr;
  mutable FigureAnimation* anim_ = nullptr;
  mutable bool partsFound_ = false;
  void findParts() const;
  // Shows the figure on its feet, or hides its walking body while its seated picture stands
  // in for it.
  void ShowOnFeet(bool onFeet);
  DayController* level = nullptr;
  DecorManager* decor = nullptr;
};
