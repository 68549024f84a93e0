/*
 * Runs one shop day from loading the saved state to the summary window. The first routine waits in
 * turn for the data, the intro and the tutorial, then opens the assignment window; StartLevel
 * waits for levelStarted before starting the countdown and the arrivals. CompleteLevel books the
 * day's results and saves them, while EndGameHalfWay only stops the day. The HUD follows through
 * events, and levelStarted and levelCompleted decide what timers and waiting routines may still
 * do.
 */
#include "shopday/day_controller.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/personal_space.h"
#include "engine/random.h"
#include "engine/saturating.h"
#include "engine/sprite.h"
#include "engine/task.h"
#include "shopday/decor_manager.h"
#include "shopday/figure_animation.h"
#include "shopday/interactive_object.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "state/tuning.h"

DayController* DayController::level = nullptr;

namespace {
void PlaySFX(eSFX sfx) {
  if (AudioManager::am) AudioManager::am->PlaySFX(sfx);
}

const char* flag(bool b) {
  return b ? "True" : "False";
}
}  // namespace

DayController::~DayController() {
  if (level == this) level = nullptr;
}

void DayController::awake() {
  // Set on waking, because ShopHud looks it up in its own start to subscribe.
  level = this;
}

void DayController::start() {
  gm = GameState::gm;
  data = SaveFiles::data;
  player = WaiterCommands::player;
  startRoutine(CheckIntroAndInitLevel());
}

// --- Bringing the day in ---

engine::Task DayController::CheckIntroAndInitLevel() {
  gm->LoadData();
  // The new-game and tutorial flags below are read only after loading has finished.
  co_await engine::until([this] { return gm->doneInit; });
  engine::log(std::string("gm new game: ") + flag(gm->isNewGame));
  engine::log(std::string("data new game: ") + flag(data->progData.isNewGame));

  if (gm->isNewGame && intro) {
    introFinished = false;
    hud->setActive(false);
    intro->setActive(true);
    co_await engine::until([this] { return introFinished; });
    intro->setActive(false);
    hud->setActive(true);
  }

  // The HUD wires its buttons and labels on this event, so it comes after the HUD is visible again
  // and before anything is opened on top of it.
  events.opened.invoke();

  if (!gm->haveReadTutorial) {
    engine::instantiate(gm->pTutorial, hud);
    co_await engine::until([this] { return tutorialFinished; });
  }

  engine::instantiate(gm->pInitWnd, initPos);

  for (auto* light : cookingProgressLights)
    light->color = cookingProgress[idx(eCookingStatus::none)];
  // Only the picture is switched off; the marker objects stay active as positions.
  if (player)
    for (auto* marker : player->waiterTargetPos)
      if (auto* picture = marker->get<engine::SpriteRenderer>()) picture->setEnabled(false);
}

void DayController::StartGame() {
  startRoutine(StartLevel());
}

engine::Task DayController::StartLevel() {
  co_await engine::until([this] { return levelStarted; });
  if (DecorManager::decor) DecorManager::decor->InitCounterFood();
  for (int i = 0; i < static_cast<int>(waiter.size()); ++i)
    if (waiter[i]) waiter[i]->charIdx = i;
  startRoutine(StartCountdown());
  numOfCustomersServed = 0;
  startingIngredient = gm->ingredientAmt;
  InitLine();

  // The first two characters with the waiter position fill slots 0 and 1 in eChar order. If
  // characters 1 and 3 are waiters, 1 gets slot 0 and 3 gets slot 1; a third would be passed over.
  int slot = 0;
  for (int c = 0; c < kCharCount && slot < 2; ++c) {
    if (gm->positions[c] != ePosition::waiter) continue;
    events.waiterChosen.invoke(slot, static_cast<eChar>(c));
    ++slot;
  }

  // The handle is kept so that both ways of ending the day can cancel further arrivals.
  spawnTimer = repeat([this] { SpawnCustomer(); }, tuning::firstArrival, tuning::arrivalPeriod);
}

// --- The countdown ---

engine::Task DayController::StartCountdown() {
  while (!levelCompleted) {
    co_await engine::seconds(1.0f);
    if (!TickCountdown()) {  // time is up: keep the last display
      // CompleteLevel stops this object's routines, this one among them, so nothing may follow it
      // but the return.
      CompleteLevel();
      co_return;
    }
    events.clockTicked.invoke();
    // The last ten seconds tick, 00:10 to 00:01.
    const int left = timeDigit[1] * 60 + timeDigit[2] * 10 + timeDigit[3];
    if (left >= 1 && left <= 10) PlaySFX(eSFX::tick);
  }
}

// Counts down one second with borrowing, and returns false once no time is left. From 01:00 the
// last digit wraps to 9, the tens of seconds to 5 and the minute drops to 0, giving 00:59. From
// 00:00 the minute falls to -1; the digits are then no longer a valid time, which is why the
// caller skips the display event.
bool DayController::TickCountdown() {
  if (--timeDigit[3] >= 0) return true;
  timeDigit[3] = 9;
  if (--timeDigit[2] >= 0) return true;
  timeDigit[2] = 5;
  return --timeDigit[1] >= 0;
}

std::string DayController::TimeRemain() const {
  return std::to_string(timeDigit[0]) + std::to_string(timeDigit[1]) + ":" +
         std::to_string(timeDigit[2]) + std::to_string(timeDigit[3]);
}

// --- Economy and the end of the day ---

void DayController::ServeOneCustomer() {
  // The count goes up before the money is worked out, so the event includes this customer: at 5
  // per customer, the third one reports 3 and 15.
  numOfCustomersServed += 1;
  PlaySFX(eSFX::till);
  events.customerServed.invoke(numOfCustomersServed, CalculateMoneyEarned());
}

void DayController::ShowSign(eFloorSign _sign, engine::Object& _over) {
  const engine::Template& sign = pSign[static_cast<size_t>(_sign)];
  if (!sign || levelCompleted) return;
  // A person carries one sign at a time, so the earlier one goes before the new one is made.
  for (const auto& c : _over.children())
    if (!c->removed() && c->get<FloorSign>()) c->remove();
  engine::instantiate(sign, &_over);
}

void DayController::CompleteLevel() {
  // Arrivals and routines stop before anything is booked, so no customer comes in or is served
  // during the closing steps.
  spawnTimer.cancel();
  stopAll();
  StopTheFloor();
  // Raised before RecordData, which writes this value as the level number.
  gm->progress = engine::saturatingAdd(gm->progress, 1);
  engine::log("progress added");
  RecordData();
  levelStarted = false;
  levelCompleted = true;
  PlaySFX(eSFX::closing);
  engine::instantiate(gm->pSummaryWnd, hud);
}

void DayController::StopTheFloor() {
  // The kitchen stops cooking, the tables stop eating, the pairs stop sitting down.
  for (auto* io : engine::findObjectsOfType<InteractiveObject>()) io->StopAllCurCoroutine();
  // Everyone stands where they are, in their standing picture.
  for (auto* figure : engine::findObjectsOfType<FigureAnimation>()) {
    // The target is cleared before the agent is stopped; otherwise the setter could send the
    // figure walking again.
    if (auto* setter = figure->object().get<engine::DestinationSetter>()) setter->target = nullptr;
    if (auto* agent = figure->object().get<engine::PathAgent>()) agent->stopHere();
    if (figure->charAnimator) figure->charAnimator->setBool("isMoving", false);
  }
}

// Each result is first applied to the game state and then copied to the save data, and the save
// comes last so that it holds the whole day.
void DayController::RecordData() {
  CalculateStamina();
  data->charData.stamina = gm->stamina;

  const auto gained = CalculateCurTurnIngredient();
  auto& stock = *gm->ingredientAmt;
  for (size_t i = 0; i < stock.size() && i < gained.size(); ++i)
    stock[i] = engine::saturatingAdd(stock[i], gained[i]);
  data->inventoryData.ingredients = gm->ingredientAmt;
  gm->money = engine::saturatingAdd(gm->money, CalculateMoneyEarned());
  data->inventoryData.money = gm->money;

  if (gm->isNewGame) {
    gm->isNewGame = false;
    data->progData.isNewGame = false;
  }
  data->progData.levelNum = gm->progress;
  data->progData.haveReadTutorial = gm->haveReadTutorial;
  // The three files as one set: a crash now leaves yesterday's or today's, never a mix.
  data->SaveGame();
}

void DayController::CalculateStamina() {
  auto& stamina = *gm->stamina;
  for (size_t c = 0; c < stamina.size(); ++c) {
    // A character without an entry in positions is treated as having no job.
    const ePosition pos = c < gm->positions.size() ? gm->positions[c] : ePosition::none;
    const int v = stamina[c] + tuning::staminaChange(pos);
    // Stamina stays between 0 and the original value: with 10 as the original, 9 plus 3 gives 10,
    // and 1 minus 3 gives 0.
    stamina[c] = std::clamp(v, 0, gm->originalStamina);
  }
}

std::array<int, 6> DayController::CalculateCurTurnIngredient() const {
  std::array<int, 6> gained{};
  for (int c = 0; c < kCharCount; ++c)
    if (gm->positions[c] == ePosition::explorer) gained[c] += singleExploreAmt;
  return gained;
}

int DayController::CalculateMoneyEarned() const {
  // The product stops at the integer limit instead of overflowing.
  return engine::saturatingMul(oneCustomerEarning, numOfCustomersServed);
}

void DayController::EndGameHalfWay() {
  spawnTimer.cancel();
  stopAll();
  for (auto* place : interactiveObjs) place->StopAllCurCoroutine();
  levelStarted = false;
  // Not completed, although over: the summary opens with no progress added and nothing recorded
  // here.
  levelCompleted = false;
  engine::instantiate(gm->pSummaryWnd, hud);
}

// --- Arrival and the waiting line ---

void DayController::InitLine() {
  linePosHasCustomer = {};
}

void DayController::SpawnCustomer() {
  // totalCustomers holds one entry per pair, the leading customer, so pairs are compared with
  // tables.
  if (static_cast<int>(totalCustomers.size()) >= totalTableNum || levelCompleted || !levelStarted)
    return;
  if (pCustomer.empty() || !doorPos) return;
  if (DoorwayFree())
    BringPairIn();
  else
    startRoutine(ComeInWhenFree());
}

bool DayController::DoorwayFree() const {
  // A pair needs two free spots, the door itself and the companion's place beside it.
  const engine::Vec2 door = doorPos->worldPosition().xy();
  return engine::PersonalSpace::roomFree(door, figureRoom, nullptr) &&
         engine::PersonalSpace::roomFree(door + companionAtDoor.xy(), figureRoom, nullptr);
}

engine::Task DayController::ComeInWhenFree() {
  // Asked after any pair that came in earlier in the same pass, and resumed at once: when it
  // holds, the doorway is still free.
  co_await engine::until([this] { return levelCompleted || DoorwayFree(); });
  // Other pairs may have come in during the wait. With four tables and three pairs inside, two
  // waiting pairs can both have passed the first check, but only one may take the last table.
  if (levelCompleted || static_cast<int>(totalCustomers.size()) >= totalTableNum) co_return;
  BringPairIn();
}

void DayController::BringPairIn() {
  const engine::Vec3 door = doorPos->worldPosition();
  const int count = static_cast<int>(pCustomer.size());

  // Customer and companion are drawn independently, so both can come from the same template.
  auto* customer = engine::instantiateAt(pCustomer[engine::random().range(0, count)], door)
                       .get<InteractiveObject>();
  customer->cusStatus = eCustomerStatus::waitAtDoor;
  engine::Object& companionObj = engine::instantiateAt(
      pCustomer[engine::random().range(0, count)], door + companionAtDoor);
  customer->follower = &companionObj;
  auto* companion = companionObj.get<InteractiveObject>();
  companion->isFollower = true;
  if (AudioManager::am) AudioManager::am->PlaySFX(eSFX::doorbell);
  companion->cusStatus = eCustomerStatus::waitAtDoor;
  // The companion heads for a spot belonging to its customer, not for a place of its own in the
  // line.
  companion->destinationSetter()->target = customer->followerInLinePos;

  for (size_t k = 0; k < linePosHasCustomer.size() && k < linePos.size(); ++k) {
    // The first free place is taken: if only place 0 is occupied, the pair goes to place 1 and the
    // loop ends.
    if (linePosHasCustomer[k]) continue;
    customer->destinationSetter()->target = linePos[k];
    linePosHasCustomer[k] = true;
    totalCustomers.push_back(customer);
    customersInLine.push_back(customer);
    break;
  }
}

void DayController::SendPairOut(InteractiveObject* _customer) {
  // The companion follows the customer itself at a distance of 0.3, so only the customer needs a
  // way out; without any leaveVia point that is the door.
  UpdateCustomerSetTarget(_customer, 0.3f, &_customer->object(),
                          leaveVia.empty() ? doorPos : leaveVia.front());
}

// Whoever left must already be out of customersInLine, since its order gives the new places. When
// two remain of three, they take places 0 and 1; each step frees the place behind, and the next
// step claims it again, so only place 2 ends up free.
void DayController::MoveCustomerUp() {
  for (size_t k = 0; k < customersInLine.size() && k < linePos.size(); ++k) {
    customersInLine[k]->destinationSetter()->target = linePos[k];
    linePosHasCustomer[k] = true;
    if (k + 1 < linePosHasCustomer.size()) linePosHasCustomer[k + 1] = false;
  }
}

void DayController::UpdateCustomerSetTarget(InteractiveObject* _customer, float _followerDistance,
                                            engine::Object* _followerTarget,
                                            engine::Object* _customerTarget) {
  // A customer without a companion is sent on alone, and the distance applies to the companion
  // only.
  if (auto* companion = _customer->followerObj()) {
    if (auto* a = companion->agent()) a->endReachedDistance = _followerDistance;
    companion->destinationSetter()->target = _followerTarget;
  }
  _customer->destinationSetter()->target = _customerTarget;
}
