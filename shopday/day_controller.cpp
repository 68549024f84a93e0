/*
 * Runs a shop day from its opening to its summary. start launches bringTheDayIn, which waits out
 * the intro and the tutorial and then opens the assignment window; open takes the chosen crew,
 * makes the waiters and sets off the countdown and the repeating arrivals. Pairs come in at the
 * door, join the line, are led away and seated, and report back through pairPaid. The day ends in
 * completeDay when the clock runs out, which records the results, or in endDayEarly, which does
 * not. levelStarted and levelCompleted decide whether new pairs may still arrive.
 */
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
#include "engine/time.h"
#include "rules/assignment_rules.h"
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
const char* flag(bool b) {
  return b ? "True" : "False";
}
}  // namespace

// The scene's first frame already shows what the day opens with: before anything is drawn, a
// new game's intro stands in place of the HUD.
void DayController::awake() {
  if (!introDue()) return;
  hud->setActive(false);
  intro->setActive(true);
}

void DayController::start() {
  startRoutine(bringTheDayIn());
}

// Without an intro object nothing is due, even in a new game.
bool DayController::introDue() const {
  return intro && state->isNewGame;
}

void DayController::playSound(Sound sound) {
  if (audio) audio->playSound(sound);
}

// The flag releases the wait in bringTheDayIn; the saved progress keeps the tutorial from opening
// again on a later day.
void DayController::tutorialRead() {
  tutorialFinished = true;
  state->haveReadTutorial = true;
  saves->saveProgress(*state);
}

// --- Bringing the day in ---

engine::Task DayController::bringTheDayIn() {
  engine::log(std::string("gm new game: ") + flag(state->isNewGame));
  engine::log(std::string("data new game: ") + flag(saves->progData.isNewGame));

  if (introDue()) {
    co_await engine::until([this] { return introFinished; });
    intro->setActive(false);
    hud->setActive(true);
  }

  // On the frame the HUD is first seen, so it is never drawn half filled in.
  events.opened.invoke();
  // The windows come a frame later, once every part of the scene has had its first.
  co_await engine::nextFrame();

  if (!state->haveReadTutorial) {
    engine::instantiate(tutorial, hud);
    co_await engine::until([this] { return tutorialFinished; });
  }

  engine::instantiate(assignmentWindow, initPos);

  kitchen->lampsIdle();
  commands->hideMarkers();
}

// crew[k] is the job of character k. Waiter and rest slots fill in character order: with
// characters 1 and 4 as waiters, slot 0 holds 1 and slot 1 holds 4. The slot indexes are not
// checked here, so the crew must fit the arrays.
void DayController::open(const Crew& crew) {
  state->positions = crew;
  int w = 0, r = 0;
  for (int k = 0; k < kCharCount; ++k) {
    const Character c = static_cast<Character>(k);
    switch (crew[k]) {
      case WorkPosition::waiter: {
        waiterChars[w] = c;
        engine::Object& marker = *commands->waiterTargetPos[w];
        engine::Object& figure = engine::instantiateAt(waiterFigures[k], marker.worldPosition());
        waiter[w] = figure.getInChildren<Waiter>();
        waiter[w]->joinTheDay(w, marker, *this, *commands);
        ++w;
        break;
      }
      case WorkPosition::chef:
        chefChar = c;
        break;
      case WorkPosition::rest:
        restChar[r++] = c;
        break;
      case WorkPosition::explorer:
        exploreChar = c;
        break;
      case WorkPosition::none:
        break;
    }
  }
  levelStarted = true;
  engine::time().setTimeScale(runningTimeScale());
  decor->setNeonSignColor(waiterChars[0], waiterChars[1]);
  decor->setMenuSignContent(chefChar);
  startRoutine(startDay());
}

engine::Task DayController::startDay() {
  co_await engine::until([this] { return levelStarted; });
  decor->initCounterFood(chefChar, exploreChar);
  startRoutine(countDown());
  numOfCustomersServed = 0;

  // Counted in the same character order as in open, so slot 0 here is the character in
  // waiterChars[0].
  int slot = 0;
  for (int c = 0; c < kCharCount && slot < 2; ++c) {
    if (state->positions[c] != WorkPosition::waiter) continue;
    events.waiterChosen.invoke(slot, static_cast<Character>(c));
    ++slot;
  }

  // The handle is kept because both endings of the day cancel the arrivals through it.
  spawnTimer = repeat([this] { spawnPair(); }, tuning::firstArrival, tuning::arrivalPeriod);
}

// --- The countdown ---

engine::Task DayController::countDown() {
  while (!levelCompleted) {
    co_await engine::seconds(1.0f);
    if (!clock.tick()) {  // time is up: keep the last display
      completeDay();
      co_return;
    }
    events.clockTicked.invoke();
    // The last ten seconds tick, 00:10 to 00:01.
    const int left = clock.secondsLeft();
    if (left >= 1 && left <= 10) playSound(Sound::tick);
  }
}

// --- Economy and the end of the day ---

void DayController::serveOnePair() {
  // Raised before the event, so its listeners get a count and a sum that include this pair.
  numOfCustomersServed += 1;
  playSound(Sound::till);
  events.customerServed.invoke(numOfCustomersServed, moneyEarned());
}

void DayController::pairPaid(CustomerPair& pair) {
  serveOnePair();
  showSign(FloorSignKind::coin, pair.table()->object());
  // The pair stops counting towards the limit in spawnPair as soon as it has paid, while it may
  // still be sitting at its table.
  std::erase(pairs_, &pair);
}

// An object carries one floor sign at a time: signs already among its children are removed before
// the new one is made. A kind without a template shows nothing.
void DayController::showSign(FloorSignKind kind, engine::Object& over) {
  const engine::Template& sign = signs[static_cast<size_t>(kind)];
  if (!sign || levelCompleted) return;
  for (const auto& c : over.children())
    if (!c->removed() && c->get<FloorSign>()) c->remove();
  engine::instantiate(sign, &over);
}

// The order matters: stopAll comes before the closing routine is started, or it would end that one
// too, and the results are recorded before the recorded event tells its listeners.
void DayController::completeDay() {
  spawnTimer.cancel();
  stopAll();
  stopTheFloor();
  // Raised before recordTheDay, so that the save made there includes it.
  state->progress = engine::saturatingAdd(state->progress, 1);
  engine::log("progress added");
  recordTheDay();
  events.recorded.invoke();
  levelStarted = false;
  levelCompleted = true;
  engine::time().setTimeScale(runningTimeScale());  // the summary and after: as written
  decor->dayOver();
  playSound(Sound::closing);
  startRoutine(closingTimeThenSummary());
}

engine::Task DayController::closingTimeThenSummary() {
  // A root of its own, made last: drawn above every picture of the day and the HUD.
  engine::Object& banner = engine::instantiate(closingBanner, nullptr);
  co_await engine::seconds(closingTime);
  banner.remove();
  engine::instantiate(summaryWindow, hud);
}

// Shared by both endings. It leaves the figures' walking targets and their sitting routines alone;
// stopTheFloor deals with those when the clock runs out.
void DayController::closeTheFloor() {
  kitchen->stopAll();
  for (CustomerPair* pair : engine::findObjectsOfType<CustomerPair>()) pair->stopAll();
  for (Customer* figure : engine::findObjectsOfType<Customer>()) figure->dayOver();
  for (FigureAnimation* figure : engine::findObjectsOfType<FigureAnimation>()) figure->dayOver();
}

void DayController::stopTheFloor() {
  // The kitchen stops cooking, the pairs stop eating and sitting down.
  for (Customer* figure : engine::findObjectsOfType<Customer>()) figure->stopAll();
  closeTheFloor();
  // Everyone stands where they are, in their standing picture.
  for (auto* figure : engine::findObjectsOfType<FigureAnimation>()) {
    // With its target cleared and its agent halted, the figure has nothing left to walk to.
    if (auto* setter = figure->object().get<engine::DestinationSetter>()) setter->target = nullptr;
    if (auto* agent = figure->object().get<engine::PathAgent>()) agent->stopHere();
    if (figure->charAnimator) figure->charAnimator->setBool("isMoving", false);
  }
}

void DayController::recordTheDay() {
  GameState& s = *state;
  for (size_t c = 0; c < s.stamina.size(); ++c) {
    // A character without an entry in positions is treated as having no job.
    const WorkPosition pos = c < s.positions.size() ? s.positions[c] : WorkPosition::none;
    s.stamina[c] = staminaTomorrow(s.stamina[c], pos);
  }
  const auto gained = ingredientsGainedToday();
  for (size_t i = 0; i < s.ingredientAmt.size() && i < gained.size(); ++i)
    s.ingredientAmt[i] = engine::saturatingAdd(s.ingredientAmt[i], gained[i]);
  // Only pairs that have paid are in this sum; those still waiting or eating at closing time bring
  // in nothing.
  s.money = engine::saturatingAdd(s.money, moneyEarned());
  // Cleared before the save, so the intro is not due again the next day.
  s.isNewGame = false;
  // The three files as one set: a crash now leaves yesterday's or today's, never a mix.
  saves->saveGame(s);
}

// A character's index is also the index of the ingredient it finds: an explorer with index 2 adds
// singleExploreAmt to gained[2] only. kCharCount must therefore not exceed the six entries.
std::array<int, 6> DayController::ingredientsGainedToday() const {
  std::array<int, 6> gained{};
  for (int c = 0; c < kCharCount; ++c)
    if (state->positions[c] == WorkPosition::explorer) gained[c] += singleExploreAmt;
  return gained;
}

// Worked out from the count on each call, so the HUD's figure and the recorded one follow the same
// rule.
int DayController::moneyEarned() const {
  return engine::saturatingMul(oneCustomerEarning, numOfCustomersServed);
}

Place* DayController::place(PlaceId id) const {
  if (id == PlaceId::waitLine) return line;
  if (id == PlaceId::kitchen) return kitchen;
  // Table ids count from 1, so index 3 gives tables[2]; an id beyond the last table gives null.
  const int t = idx(id) - 1;
  if (t >= 0 && t < static_cast<int>(tables.size())) return tables[static_cast<size_t>(t)];
  return nullptr;
}

// Leaves stamina, ingredients, money and progress as they were and shows no closing banner.
// levelCompleted stays false here, so it is stopAll that ends a pair's wait at the door.
void DayController::endDayEarly() {
  spawnTimer.cancel();
  stopAll();
  closeTheFloor();
  levelStarted = false;
  levelCompleted = false;
  engine::time().setTimeScale(runningTimeScale());
  decor->dayOver();
  engine::instantiate(summaryWindow, hud);
}

// --- Arrival and the waiting line ---

void DayController::spawnPair() {
  // pairs_ holds those who joined the line and have not paid yet. At the limit this arrival is
  // dropped, and the timer tries again one period later.
  if (static_cast<int>(pairs_.size()) >= totalTableNum || levelCompleted || !levelStarted) return;
  if (customerLooks.empty() || !doorPos) return;
  if (doorwayFree())
    bringPairIn();
  else
    startRoutine(comeInWhenFree());
}

// Both spots are tested because the customer and its companion appear at the same moment.
bool DayController::doorwayFree() const {
  const engine::Vec2 door = doorPos->worldPosition().xy();
  return engine::PersonalSpace::roomFree(door, figureRoom, nullptr) &&
         engine::PersonalSpace::roomFree(door + companionAtDoor.xy(), figureRoom, nullptr);
}

engine::Task DayController::comeInWhenFree() {
  // Asked after any pair that came in earlier in the same pass, and resumed at once: when it
  // holds, the doorway is still free.
  co_await engine::until([this] { return levelCompleted || doorwayFree(); });
  // Other pairs may have come in during the wait, so the limit is checked a second time.
  if (levelCompleted || static_cast<int>(pairs_.size()) >= totalTableNum) co_return;
  bringPairIn();
}

void DayController::bringPairIn() {
  const engine::Vec3 door = doorPos->worldPosition();
  const int looks = static_cast<int>(customerLooks.size());
  // The two looks are drawn separately, so customer and companion can turn out alike.
  auto& customer =
      *engine::instantiateAt(customerLooks[engine::random().range(0, looks)], door).get<Customer>();
  auto& companion = *engine::instantiateAt(customerLooks[engine::random().range(0, looks)],
                                           door + companionAtDoor)
                         .get<Customer>();
  playSound(Sound::doorbell);
  auto& pair = customer.object().add<CustomerPair>(customer, companion, *this);
  // Only a pair the line accepts counts towards the limit.
  if (line->join(pair)) pairs_.push_back(&pair);
}

// Returns null when the line has no pair to give, so the caller has to check.
CustomerPair* DayController::leadFromLine(engine::Object& by) {
  CustomerPair* pair = line->takeFront();
  if (pair) pair->follow(by);
  return pair;
}

void DayController::seat(CustomerPair& pair, Table& table) {
  // goTo seats the pair at the table first, so the kitchen starts on a dish for a table that
  // already has its guests.
  pair.goTo(table);
  kitchen->cook(table.number);
}
