#include "shopday/interactive_object.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/personal_space.h"
#include "engine/sprite.h"
#include "engine/task.h"
#include "engine/time.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/figure_animation.h"

namespace {
// The one picture of a figure's walking body.
engine::SpriteRenderer* walkingPicture(const InteractiveObject& figure) {
  auto* anim = figure.charAnimation();
  return anim && anim->charGFX ? anim->charGFX->get<engine::SpriteRenderer>() : nullptr;
}

// Nobody but `own` stands within the room of `body` put at `at` (a body without one needs none).
bool roomFreeFor(const engine::Object& body, engine::Vec2 at, const engine::Object* own) {
  const auto* room = body.get<engine::PersonalSpace>();
  return !room || engine::PersonalSpace::roomFree(at, room->radius, own);
}

// Nobody else stands where the figure would stand up.
bool roomToStand(const InteractiveObject* figure) {
  if (!figure) return true;
  const engine::Object& body = figure->object();
  return roomFreeFor(body, body.worldPosition().xy(), &body);
}

void playSFX(eSFX sfx) {
  if (AudioManager::am) AudioManager::am->PlaySFX(sfx);
}
}  // namespace

void InteractiveObject::findParts() const {
  if (partsFound_) return;
  agent_ = object().get<engine::PathAgent>();
  setter_ = object().get<engine::DestinationSetter>();
  anim_ = object().get<FigureAnimation>();
  partsFound_ = true;
}

engine::PathAgent* InteractiveObject::agent() const {
  findParts();
  return agent_;
}

engine::DestinationSetter* InteractiveObject::destinationSetter() const {
  findParts();
  return setter_;
}

FigureAnimation* InteractiveObject::charAnimation() const {
  findParts();
  return anim_;
}

InteractiveObject* InteractiveObject::followerObj() const {
  return follower ? follower->get<InteractiveObject>() : nullptr;
}

void InteractiveObject::start() {
  level = DayController::level;
  decor = DecorManager::decor;
  orderReady = {};
  // Only a customer of the running day has its walk checked every frame.
  const bool customer = obj == eIndividualObjs::waitLine && !isWaitArea && level &&
                        level->levelStarted && charAnimation() && agent();
  if (!customer) stopUpdates();
}

void InteractiveObject::update() {
  CheckCustomerMoving();
  if (!level->levelStarted) stopUpdates();
}

void InteractiveObject::CheckCustomerMoving() {
  auto* anim = charAnimation();
  if (agent()->velocity().sqrLength() >= 0.01f) {
    anim->SetMoving(true);
    isMoving = true;
    facesLine_ = false;
  } else {
    isMoving = false;
    // Standing at its spot it faces the front once; nothing turns it until it walks again.
    if (!facesLine_ && CustomerStopInLine()) {
      anim->FaceFront();
      if (anim->charGFX) anim->charGFX->scale = {-1, 1, 1};
      facesLine_ = true;
    }
  }
}

bool InteractiveObject::CustomerStopInLine() {
  return !isWaitArea && !isMoving && ReachedEndOfPath(this);
}

bool InteractiveObject::ReachedEndOfPath(InteractiveObject* _checkedObj) {
  if (!_checkedObj) return false;
  auto* setter = _checkedObj->destinationSetter();
  auto* a = _checkedObj->agent();
  if (!setter || !setter->target || !a) return false;
  distanceToTarget =
      (setter->target->worldPosition() - _checkedObj->object().worldPosition()).length();
  return distanceToTarget <= a->endReachedDistance + 0.6f;
}

void InteractiveObject::CustomerWaitingForFood(int _tableIdx) {
  InteractiveObject* table = level->interactiveObjs[_tableIdx + 1];
  InteractiveObject* customer = table->seatedCustomer;
  if (customer) {
    customer->startRoutine(customer->CheckCustomerSeated(_tableIdx));
    if (auto* f = customer->followerObj()) f->startRoutine(f->CheckCustomerSeated(_tableIdx));
  }
  startRoutine(StartCookingProgress(_tableIdx));
}

engine::Task InteractiveObject::CheckCustomerSeated(int _tableIdx) {
  auto* a = agent();
  if (!a) co_return;
  co_await engine::until([a] { return a->reachedEndOfPath(); });
  co_await engine::seconds(1.3f);
  startRoutine(UpdateCusGFX(true, _tableIdx));
}

engine::Task InteractiveObject::UpdateCusGFX(bool _showSit, int _tableIdx) {
  InteractiveObject* table = level->interactiveObjs[_tableIdx + 1];
  engine::Object* picture = isFollower ? sitFrontGFX : sitBackGFX;
  engine::Object* seat = table->seatPos[isFollower ? 0 : 1];
  if (!picture || !seat) co_return;
  // It sits down once nobody stands where its chair is.
  const auto chairFree = [this, seat, picture] {
    return roomFreeFor(*picture, seat->worldPosition().xy(), &object());
  };
  if (!chairFree()) co_await engine::until(chairFree);
  ShowOnFeet(!_showSit);
  picture->setWorldPosition(seat->worldPosition());
  picture->setActive(_showSit);
}

// Seated it neither walks nor steps aside, its room on the floor is its seat's, and its
// walking checks rest until it stands up.
void InteractiveObject::ShowOnFeet(bool onFeet) {
  if (auto* body = walkingPicture(*this)) body->setEnabled(onFeet);
  if (auto* agent = this->agent()) agent->setEnabled(onFeet);
  if (auto* room = object().get<engine::PersonalSpace>()) room->setEnabled(onFeet);
  if (auto* anim = charAnimation()) anim->SetSeated(!onFeet);
  if (!onFeet)
    stopUpdates();
  else if (level && level->levelStarted)  // after the day its checks are over for good
    resumeUpdates();
}

void InteractiveObject::CustomerGFXUpdate(int _tableIdx) {
  startRoutine(CheckCustomerSeated(_tableIdx));
}

engine::Task InteractiveObject::StartCookingProgress(int _tableIdx) {
  const float end = 1.0f;
  float progress = 0.0f;
  auto* light = level->cookingProgressLights[_tableIdx];
  light->color = level->cookingProgress[idx(eCookingStatus::cooking)];
  while (progress < end) {
    progress += cookSpeed;
    co_await engine::seconds(1.0f);
  }
  orderReady[_tableIdx] = true;
  playSFX(eSFX::foodReady);
  if (decor) decor->UpdateCounterFoodDisplay(_tableIdx, true);
  if (!hasReadyOrder) hasReadyOrder = true;
  light->color = level->cookingProgress[idx(eCookingStatus::done)];
}

engine::Task InteractiveObject::CustomerEat() {
  customerEatCount = 0;
  if (customerEatCount < totalTimeCustomerEat)
    co_await engine::addFrameTimes(customerEatCount, totalTimeCustomerEat);
  if (level->levelCompleted) co_return;  // the day is over: the pair stays, nobody is served

  InteractiveObject* customer = seatedCustomer;
  InteractiveObject* companion = customer ? customer->followerObj() : nullptr;
  if (plate) plate->setActive(false);
  if (tableNumberGFX) tableNumberGFX->setActive(true);
  level->ServeOneCustomer();
  level->ShowSign(eFloorSign::coin, object());
  if (food) food->remove();
  food = nullptr;
  std::erase(level->totalCustomers, customer);
  // The pair stands up once nobody is in the way where each of them stood; the table is free
  // from then on.
  const auto roomForBoth = [customer, companion] {
    return roomToStand(customer) && roomToStand(companion);
  };
  if (!roomForBoth()) co_await engine::until(roomForBoth);
  tableTaken = false;

  for (InteractiveObject* figure : {customer, companion}) {
    if (!figure) continue;
    figure->StopAllCurCoroutine();  // one still waiting for its chair sits no more
    figure->ShowOnFeet(true);
    engine::Object* seat = figure == companion ? figure->sitFrontGFX : figure->sitBackGFX;
    if (seat) seat->setActive(false);
  }
  if (customer) level->SendPairOut(customer);

  InteractiveObject* leaving = customer;
  if (!leaving) co_return;
  for (size_t k = 0; k < level->leaveVia.size(); ++k) {
    co_await engine::until([this, leaving] { return ReachedEndOfPath(leaving); });
    leaving->destinationSetter()->target =
        k + 1 < level->leaveVia.size() ? level->leaveVia[k + 1] : level->doorPos;
  }
  co_await engine::until([this, leaving] { return ReachedEndOfPath(leaving); });
  if (seatedCustomer == leaving) seatedCustomer = nullptr;  // never keep a removed customer
  if (leaving->follower) leaving->follower->remove();
  leaving->object().remove();
}

void InteractiveObject::CustomerStartEating() {
  startRoutine(CustomerEat());
}

void InteractiveObject::StopAllCurCoroutine() {
  stopAll();
}
