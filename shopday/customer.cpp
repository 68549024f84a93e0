#include "shopday/customer.h"

#include "engine/object.h"
#include "engine/path_agent.h"
#include "engine/personal_space.h"
#include "engine/sprite.h"
#include "engine/task.h"
#include "shopday/figure_animation.h"

namespace {
// A customer counts as standing at its spot a little further off than a figure stops walking.
constexpr float standingSlack = 0.6f;
constexpr float pauseBeforeSitting = 1.3f;  // seconds at the table before sitting down

// Nobody but `own` and `alsoOwn` stands within the room of `body` put at `at` (a body without
// one needs none).
bool roomFreeFor(const engine::Object& body, engine::Vec2 at, const engine::Object* own,
                 const engine::Object* alsoOwn = nullptr) {
  const auto* room = body.get<engine::PersonalSpace>();
  return !room || engine::PersonalSpace::roomFree(at, room->radius, own, alsoOwn);
}
}  // namespace

void Customer::awake() {
  agent_ = object().get<engine::PathAgent>();
  setter_ = object().get<engine::DestinationSetter>();
  animation_ = object().get<FigureAnimation>();
}

void Customer::walkTo(engine::Object& target, float closeEnough) {
  agent_->endReachedDistance = closeEnough;
  walkTo(target);
}

void Customer::walkTo(engine::Object& target) {
  setter_->target = &target;
}

void Customer::walkOn(engine::NavGrid* floor) {
  agent_->grid = floor;
  agent_->searchPath();
}

const engine::Object* Customer::walksTo() const {
  return setter_->target;
}

bool Customer::arrived(float slack) const {
  return setter_->arrived(slack);
}

// Walking it shows its walking picture; standing at its spot it faces the front once, and
// nothing turns it until it walks again.
void Customer::update() {
  if (agent_->velocity().sqrLength() >= 0.01f) {
    animation_->setMoving(true);
    facesFront_ = false;
  } else if (!facesFront_ && arrived(standingSlack)) {
    animation_->faceFront();
    if (animation_->charGFX) animation_->charGFX->scale = {-1, 1, 1};
    facesFront_ = true;
  }
}

void Customer::sitDown(engine::Object& seat, engine::Object& picture) {
  chair_ = &picture;
  startRoutine(sitWhenFree(seat, picture));
}

engine::Task Customer::sitWhenFree(engine::Object& seat, engine::Object& picture) {
  co_await engine::until([this] { return agent_->reachedEndOfPath(); });
  co_await engine::seconds(pauseBeforeSitting);
  const auto chairFree = [this, &seat, &picture] {
    return roomFreeFor(picture, seat.worldPosition().xy(), &object());
  };
  if (!chairFree()) co_await engine::until(chairFree);
  showOnFeet(false);
  picture.setWorldPosition(seat.worldPosition());
  picture.setActive(true);
}

bool Customer::roomToStand() const {
  return roomFreeFor(object(), object().worldPosition().xy(), &object());
}

bool Customer::roomAt(engine::Vec2 at, const Customer& with) const {
  return roomFreeFor(object(), at, &object(), &with.object());
}

void Customer::standUp() {
  stopAll();
  showOnFeet(true);
  if (chair_) chair_->setActive(false);
}

// Seated it neither walks nor steps aside, its room on the floor is its seat's, and its
// walking checks rest until it stands up.
void Customer::showOnFeet(bool onFeet) {
  if (animation_->charGFX)
    if (auto* body = animation_->charGFX->get<engine::SpriteRenderer>()) body->setEnabled(onFeet);
  agent_->setEnabled(onFeet);
  if (auto* room = object().get<engine::PersonalSpace>()) room->setEnabled(onFeet);
  animation_->setSeated(!onFeet);
  if (!onFeet)
    stopUpdates();
  else if (!dayOver_)
    resumeUpdates();
}

void Customer::dayOver() {
  dayOver_ = true;
  stopUpdates();
}
