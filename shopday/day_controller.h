#pragma once
// The day controller of the shop scene: brings the day in (intro, tutorial, work assignment),
// runs the countdown and the customer timer, keeps the waiting line, counts the customers
// served and records the day when the countdown runs out.
#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/templates.h"
#include "shopday/day_events.h"
#include "shopday/floor_sign.h"
#include "state/enums.h"
#include "state/records.h"
#include "state/tuning.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

class Waiter;
class GameState;
class WaiterCommands;
class SaveFiles;
class InteractiveObject;

class DayController : public engine::Behaviour {
 public:
  static DayController* level;

  ~DayController() override;

  // --- In Game Data (designer-set in the shop scene) ---
  engine::Object* hud = nullptr;      // the HUD: hidden during the intro, parent of the windows
  engine::Object* intro = nullptr;    // shown on the first day of a new game
  engine::Object* initPos = nullptr;  // parent of the work-assignment window
  std::vector<engine::Template> pCustomer;          // a customer and its follower each pick one
  engine::Template pCustomerFollower;               // unused: followers come from pCustomer
  std::vector<engine::Template> pFood;              // the dish each chef cooks, indexed by eChar
  std::vector<InteractiveObject*> totalCustomers;   // every customer in the shop, arrival order
  std::vector<InteractiveObject*> customersInLine;  // the waiting line, front first
  std::array<Waiter*, 2> waiter{};                  // the day's waiters in slot order
  int totalTableNum = tuning::totalTableNum;        // most customers in the shop at once (<= 6)
  std::vector<engine::Object*> linePos;             // six line spots, front first
  engine::Object* doorPos = nullptr;                // where pairs appear and leave to
  std::vector<engine::Object*> leaveVia;            // the way out to the door, in order
  engine::Vec3 companionAtDoor;                     // where a companion appears, from doorPos
  float figureRoom = 0.2f;                          // the room of one figure's body on the floor
  unsigned interactiveObjLayer = 1u << 7;           // unused by the logic: layers are fixed
  std::vector<engine::Color> cookingProgress;       // kitchen light colours by eCookingStatus
  std::vector<engine::SpriteRenderer*> cookingProgressLights;  // one per table index
  int singleExploreAmt = tuning::singleExploreAmt;      // units one explorer brings from a day
  int oneCustomerEarning = tuning::oneCustomerEarning;  // money per customer served
  std::array<engine::Template, kFloorSignCount> pSign;  // the floor's signs, by eFloorSign

  // --- Game Progress ---
  int numOfCustomersServed = 0;
  SharedInts startingIngredient;  // GameState::ingredientAmt itself, for the summary
  std::array<eChar, 2> waiterChars{eChar::none, eChar::none};
  eChar chefChar = eChar::none;
  std::array<eChar, 2> restChar{eChar::none, eChar::none};
  eChar exploreChar = eChar::none;
  std::array<bool, 6> linePosHasCustomer{};
  bool levelStarted = false;
  bool levelCompleted = false;
  // Started and not yet over: the clock runs and the floor takes taps.
  bool DayUnderway() const { return levelStarted && !levelCompleted; }
  std::array<int, 4> timeDigit = tuning::timeDigit;  // mm:ss as four digits; the first stays 0
  std::vector<InteractiveObject*> interactiveObjs;   // eight places in eIndividualObjs order
  bool introFinished = false;
  bool tutorialFinished = false;

  // What happened, for the HUD.
  DayEvents events;

  // Day flow.
  void StartGame();
  std::string TimeRemain() const;
  void ServeOneCustomer();
  void CompleteLevel();
  void RecordData();
  void EndGameHalfWay();
  std::array<int, 6> CalculateCurTurnIngredient() const;
  int CalculateMoneyEarned() const;

  // Shows sign `_sign` over `_over` (a table or a waiter): a waiter's earlier bubble goes, so
  // the newest reason is the one read.
  void ShowSign(eFloorSign _sign, engine::Object& _over);

  // Arrival and the waiting line.
  void InitLine();
  // A pair's arrival: it comes in at once when the doorway is free, else it waits outside.
  void SpawnCustomer();
  void MoveCustomerUp();
  // A served pair sets off along leaveVia (then to the door).
  void SendPairOut(InteractiveObject* _customer);
  void UpdateCustomerSetTarget(InteractiveObject* _customer, float _followerDistance,
                               engine::Object* _followerTarget, engine::Object* _customerTarget);

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Task CheckIntroAndInitLevel();
  engine::Task StartLevel();
  engine::Task StartCountdown();
  // Nobody stands where an arriving pair appears.
  bool DoorwayFree() const;
  engine::Task ComeInWhenFree();
  void BringPairIn();
  void CalculateStamina();
  // Time is up: every routine of the floor ends and every figure stands still.
  void StopTheFloor();
  // One second off the countdown; false when the time is up.
  bool TickCountdown();

  WaiterCommands* player = nullptr;
  GameState* gm = nullptr;
  SaveFiles* data = nullptr;
  engine::RepeatHandle spawnTimer;
};
