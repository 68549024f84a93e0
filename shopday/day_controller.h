#pragma once
// The day controller of the shop scene: brings the day in (intro, tutorial, work assignment),
// opens the café with the day's crew, runs the countdown and the arrivals, owns the places and
// the pairs in the shop, alone changes the waiting line, counts the pairs served and records
// the day when the countdown runs out, closing it with a closing-time banner before the summary.
#include <array>
#include <string>
#include <vector>

#include "audio/sounds.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/templates.h"
#include "shopday/day_clock.h"
#include "shopday/day_events.h"
#include "shopday/floor_sign.h"
#include "shopday/place.h"
#include "state/enums.h"
#include "state/tuning.h"

namespace engine {
class NavGrid;
class Object;
}  // namespace engine

class AudioManager;
class CustomerPair;
class DecorManager;
class GameState;
class Kitchen;
class SaveFiles;
class Table;
class Waiter;
class WaiterCommands;
class WaitingLine;

// Who works where today, by Character.
using Crew = std::array<WorkPosition, kCharCount>;

class DayController : public engine::Behaviour {
 public:
  // --- Handed in by the shop scene's builder ---
  engine::Object* hud = nullptr;      // the HUD: hidden during the intro, parent of the windows
  engine::Object* intro = nullptr;    // shown on the first day of a new game
  engine::Object* initPos = nullptr;  // parent of the work-assignment window
  engine::Template assignmentWindow;
  engine::Template summaryWindow;
  engine::Template closingBanner;  // stands at time-up until the summary opens
  engine::Template tutorial;
  std::array<engine::Template, kCharCount> waiterFigures;  // by Character
  std::vector<engine::Template> customerLooks;             // each figure of a pair picks one
  std::vector<engine::Template> dishes;                    // the dish each chef cooks, by Character
  std::array<engine::Template, kFloorSignCount> signs;     // by FloorSignKind
  WaitingLine* line = nullptr;
  std::array<Table*, kTableCount> tables{};
  Kitchen* kitchen = nullptr;
  WaiterCommands* commands = nullptr;
  DecorManager* decor = nullptr;
  GameState* state = nullptr;
  SaveFiles* saves = nullptr;
  AudioManager* audio = nullptr;
  engine::Object* doorPos = nullptr;                // where pairs appear and leave to
  std::vector<engine::Object*> leaveVia;            // the way out to the door, in order
  engine::NavGrid* leavingLane = nullptr;           // the floor a leaving pair walks on
  engine::Vec3 companionAtDoor;                     // where a companion appears, from doorPos
  float figureRoom = 0.2f;                          // the room of one figure's body on the floor
  int totalTableNum = tuning::totalTableNum;        // most pairs in the shop at once (<= 6)
  int singleExploreAmt = tuning::singleExploreAmt;  // units one explorer brings from a day
  int oneCustomerEarning = tuning::oneCustomerEarning;  // money per pair served
  float closingTime = tuning::closingTime;  // seconds of the closing-time banner at time-up
  // The time scale of the running day (the game-speed assist; 1: as written). Clock, arrivals,
  // walking, cooking and meals all run on scaled time, so they slow together.
  float dayTimeScale = 1;

  // --- The day ---
  int numOfCustomersServed = 0;
  std::array<Character, 2> waiterChars{Character::none, Character::none};
  Character chefChar = Character::none;
  std::array<Character, 2> restChar{Character::none, Character::none};
  Character exploreChar = Character::none;
  std::array<Waiter*, 2> waiter{};  // the day's waiters in slot order
  bool levelStarted = false;
  bool levelCompleted = false;
  // Started and not yet over: the clock runs and the floor takes taps.
  bool dayUnderway() const { return levelStarted && !levelCompleted; }
  // The line, a table or the kitchen by its id; null for none of them.
  Place* place(PlaceId id) const;
  // The time scale the game runs at now, unpaused: the day's while it runs, else 1.
  float runningTimeScale() const { return dayUnderway() ? dayTimeScale : 1.0f; }
  DayClock clock;
  bool introFinished = false;
  bool tutorialFinished = false;

  // What happened, for the HUD.
  DayEvents events;

  // Every pair in the shop, in the order they came in.
  const std::vector<CustomerPair*>& pairs() const { return pairs_; }

  // The tutorial was closed: the day goes on, and the tutorial stays read.
  void tutorialRead();
  // Opens the café with today's crew: the waiters come to their markers, the decor takes the
  // crew's colours and dishes, and the clock and the arrivals start.
  void open(const Crew& crew);
  // The day is over, at time-up or by the debug button: the floor stands still, the day is
  // recorded, and the closing-time banner stands with the jingle until the summary opens.
  void completeDay();
  void endDayEarly();
  std::array<int, 6> ingredientsGainedToday() const;
  int moneyEarned() const;

  // Shows the sign of kind `kind` over `over` (a table or a waiter): a waiter's earlier
  // bubble goes, so the newest reason is the one read.
  void showSign(FloorSignKind kind, engine::Object& over);

  // A pair's arrival: it comes in at once when the doorway is free, else it waits outside.
  void spawnPair();
  // The front pair of the line follows the waiter `by`; null when nobody waits.
  CustomerPair* leadFromLine(engine::Object& by);
  // The pair takes `table`, and the kitchen starts on its dish.
  void seat(CustomerPair& pair, Table& table);
  // One more pair served (the debug button's way too).
  void serveOnePair();
  // The pair paid for its meal: one more served, a coin over its table, and it is on its way.
  void pairPaid(CustomerPair& pair);

 protected:
  void awake() override;
  void start() override;

 private:
  // A new game opens with the intro.
  bool introDue() const;
  engine::Task bringTheDayIn();
  engine::Task startDay();
  engine::Task countDown();
  engine::Task closingTimeThenSummary();
  // Nobody stands where an arriving pair appears.
  bool doorwayFree() const;
  engine::Task comeInWhenFree();
  void bringPairIn();
  void recordTheDay();
  // The floor is done for the day: its routines end and the figures' checks rest.
  void closeTheFloor();
  // Time is up: every figure also stands still where it is.
  void stopTheFloor();

  void playSound(Sound sound);

  std::vector<CustomerPair*> pairs_;
  engine::RepeatHandle spawnTimer;
};
