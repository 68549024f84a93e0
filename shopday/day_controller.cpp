#include "shopday/day_controller.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/animator.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/personal_space.h"
#include "engine/random.h"
#include "engine/saturating.h"
#include "engine/scene.h"
#include "engine/task.h"
#include "shopday/customer.h"
#include "shopday/customer_pair.h"
#include "shopday/decor_manager.h"
#include "shopday/figure_animation.h"
#include "shopday/kitchen.h"
#include "shopday/table.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "shopday/waiting_line.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "state/tuning.h"

namespace {
void PlaySFX(eSFX sfx) {
  if (AudioManager::am) AudioManager::am->PlaySFX(sfx);
}

const char* flag(bool b) {
  return b ? "True" : "False";
}
}  // namespace

void DayController::start() {
  gm = GameState::gm;
  data = SaveFiles::data;
  startRoutine(CheckIntroAndInitLevel());
}

// --- Bringing the day in ---

engine::Task DayController::CheckIntroAndInitLevel() {
  gm->LoadData();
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

  events.opened.invoke();

  if (!gm->haveReadTutorial) {
    engine::instantiate(tutorial, hud);
    co_await engine::until([this] { return tutorialFinished; });
  }

  engine::instantiate(assignmentWindow, initPos);

  kitchen->lampsIdle();
  commands->hideMarkers();
}

void DayController::open(const Crew& crew) {
  gm->positions = crew;
  int w = 0, r = 0;
  for (int k = 0; k < kCharCount; ++k) {
    const eChar c = static_cast<eChar>(k);
    switch (crew[k]) {
      case ePosition::waiter: {
        waiterChars[w] = c;
        engine::Object& marker = *commands->waiterTargetPos[w];
        engine::Object& figure = engine::instantiateAt(waiterFigures[k], marker.worldPosition());
        waiter[w] = figure.getInChildren<Waiter>();
        waiter[w]->joinTheDay(w, marker, *this, *commands);
        ++w;
        break;
      }
      case ePosition::chef:
        chefChar = c;
        break;
      case ePosition::rest:
        restChar[r++] = c;
        break;
      case ePosition::explorer:
        exploreChar = c;
        break;
      case ePosition::none:
        break;
    }
  }
  levelStarted = true;
  decor->SetNeonSignColor(waiterChars[0], waiterChars[1]);
  decor->SetMenuSignContent(chefChar);
  startRoutine(StartLevel());
}

engine::Task DayController::StartLevel() {
  co_await engine::until([this] { return levelStarted; });
  decor->InitCounterFood(chefChar, exploreChar);
  startRoutine(StartCountdown());
  numOfCustomersServed = 0;
  startingIngredient = gm->ingredientAmt;

  int slot = 0;
  for (int c = 0; c < kCharCount && slot < 2; ++c) {
    if (gm->positions[c] != ePosition::waiter) continue;
    events.waiterChosen.invoke(slot, static_cast<eChar>(c));
    ++slot;
  }

  spawnTimer = repeat([this] { SpawnCustomer(); }, tuning::firstArrival, tuning::arrivalPeriod);
}

// --- The countdown ---

engine::Task DayController::StartCountdown() {
  while (!levelCompleted) {
    co_await engine::seconds(1.0f);
    if (!TickCountdown()) {  // time is up: keep the last display
      CompleteLevel();
      co_return;
    }
    events.clockTicked.invoke();
    // The last ten seconds tick, 00:10 to 00:01.
    const int left = timeDigit[1] * 60 + timeDigit[2] * 10 + timeDigit[3];
    if (left >= 1 && left <= 10) PlaySFX(eSFX::tick);
  }
}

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
  numOfCustomersServed += 1;
  PlaySFX(eSFX::till);
  events.customerServed.invoke(numOfCustomersServed, CalculateMoneyEarned());
}

void DayController::pairPaid(CustomerPair& pair) {
  ServeOneCustomer();
  ShowSign(eFloorSign::coin, pair.table()->object());
  std::erase(pairs_, &pair);
}

void DayController::ShowSign(eFloorSign _sign, engine::Object& _over) {
  const engine::Template& sign = signs[static_cast<size_t>(_sign)];
  if (!sign || levelCompleted) return;
  for (const auto& c : _over.children())
    if (!c->removed() && c->get<FloorSign>()) c->remove();
  engine::instantiate(sign, &_over);
}

void DayController::CompleteLevel() {
  spawnTimer.cancel();
  stopAll();
  StopTheFloor();
  gm->progress = engine::saturatingAdd(gm->progress, 1);
  engine::log("progress added");
  RecordData();
  levelStarted = false;
  levelCompleted = true;
  decor->dayOver();
  PlaySFX(eSFX::closing);
  engine::instantiate(summaryWindow, hud);
}

void DayController::closeTheFloor() {
  kitchen->stopAll();
  for (CustomerPair* pair : engine::findObjectsOfType<CustomerPair>()) pair->stopAll();
  for (Customer* figure : engine::findObjectsOfType<Customer>()) figure->dayOver();
  for (FigureAnimation* figure : engine::findObjectsOfType<FigureAnimation>()) figure->dayOver();
}

void DayController::StopTheFloor() {
  // The kitchen stops cooking, the pairs stop eating and sitting down.
  for (Customer* figure : engine::findObjectsOfType<Customer>()) figure->stopAll();
  closeTheFloor();
  // Everyone stands where they are, in their standing picture.
  for (auto* figure : engine::findObjectsOfType<FigureAnimation>()) {
    if (auto* setter = figure->object().get<engine::DestinationSetter>()) setter->target = nullptr;
    if (auto* agent = figure->object().get<engine::PathAgent>()) agent->stopHere();
    if (figure->charAnimator) figure->charAnimator->setBool("isMoving", false);
  }
}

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
    const ePosition pos = c < gm->positions.size() ? gm->positions[c] : ePosition::none;
    const int v = stamina[c] + tuning::staminaChange(pos);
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
  return engine::saturatingMul(oneCustomerEarning, numOfCustomersServed);
}

void DayController::EndGameHalfWay() {
  spawnTimer.cancel();
  stopAll();
  closeTheFloor();
  levelStarted = false;
  levelCompleted = false;
  decor->dayOver();
  engine::instantiate(summaryWindow, hud);
}

// --- Arrival and the waiting line ---

void DayController::SpawnCustomer() {
  if (static_cast<int>(pairs_.size()) >= totalTableNum || levelCompleted || !levelStarted) return;
  if (customerLooks.empty() || !doorPos) return;
  if (DoorwayFree())
    BringPairIn();
  else
    startRoutine(ComeInWhenFree());
}

bool DayController::DoorwayFree() const {
  const engine::Vec2 door = doorPos->worldPosition().xy();
  return engine::PersonalSpace::roomFree(door, figureRoom, nullptr) &&
         engine::PersonalSpace::roomFree(door + companionAtDoor.xy(), figureRoom, nullptr);
}

engine::Task DayController::ComeInWhenFree() {
  // Asked after any pair that came in earlier in the same pass, and resumed at once: when it
  // holds, the doorway is still free.
  co_await engine::until([this] { return levelCompleted || DoorwayFree(); });
  if (levelCompleted || static_cast<int>(pairs_.size()) >= totalTableNum) co_return;
  BringPairIn();
}

void DayController::BringPairIn() {
  const engine::Vec3 door = doorPos->worldPosition();
  const int looks = static_cast<int>(customerLooks.size());
  auto& customer =
      *engine::instantiateAt(customerLooks[engine::random().range(0, looks)], door).get<Customer>();
  auto& companion =
      *engine::instantiateAt(customerLooks[engine::random().range(0, looks)], door + companionAtDoor)
           .get<Customer>();
  PlaySFX(eSFX::doorbell);
  auto& pair = customer.object().add<CustomerPair>(customer, companion, *this);
  if (line->join(pair)) pairs_.push_back(&pair);
}

CustomerPair* DayController::leadFromLine(engine::Object& by) {
  CustomerPair* pair = line->takeFront();
  if (pair) pair->follow(by);
  return pair;
}

void DayController::seat(CustomerPair& pair, Table& table) {
  pair.goTo(table);
  kitchen->cook(table.number);
}
