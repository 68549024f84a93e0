#include "shopday/customer_pair.h"

#include "engine/object.h"
#include "engine/task.h"
#include "shopday/customer.h"
#include "shopday/day_controller.h"
#include "shopday/table.h"
#include "state/tuning.h"

namespace {
// How close each figure comes to whom it walks to, in world units.
constexpr float behindTheWaiter = 1.0f;
constexpr float atTheTable = 0.2f;
constexpr float behindTheCustomer = 0.3f;  // the companion, on the way out
// A customer in line stands on its spot this near to where it stops walking.
constexpr float onTheSpot = 0.1f;
// A leaving customer walks on to the next point of the way out this near to the last one.
constexpr float nearTheWayPoint = 0.6f;
}  // namespace

CustomerPair::CustomerPair(Customer& customer, Customer& companion, DayController& day)
    : customer_(customer), companion_(companion), day_(day) {}

void CustomerPair::waitAt(engine::Object& spot, const CustomerPair* ahead) {
  state_ = State::inLine;
  spot_ = &spot;
  stopAll();
  startRoutine(stepUpTo(spot, ahead));
}

bool CustomerPair::onItsSpot() const {
  return state_ == State::inLine && customer_.walksTo() == spot_ && customer_.arrived(onTheSpot);
}

engine::Task CustomerPair::stepUpTo(engine::Object& spot, const CustomerPair* ahead) {
  // Where the companion will stand beside the customer standing on the spot.
  const engine::Vec3 beside =
      customer_.companionSpot->worldPosition() - customer_.object().worldPosition();
  const auto wayClear = [this, &spot, beside, ahead] {
    const engine::Vec3 at = spot.worldPosition();
    return (!ahead || ahead->onItsSpot()) && customer_.roomAt(at.xy(), companion_) &&
           companion_.roomAt((at + beside).xy(), customer_);
  };
  if (!wayClear()) co_await engine::until(wayClear);
  customer_.walkTo(spot);
  companion_.walkTo(*customer_.companionSpot);
}

void CustomerPair::follow(engine::Object& waiter) {
  state_ = State::led;
  stopAll();
  customer_.walkTo(waiter, behindTheWaiter);
  companion_.walkTo(customer_.object(), behindTheWaiter);
}

void CustomerPair::goTo(Table& table) {
  state_ = State::atTable;
  table_ = &table;
  customer_.walkTo(*table.standSpots[1], atTheTable);
  companion_.walkTo(*table.standSpots[0], atTheTable);
  table.seat(*this);
  customer_.sitDown(*table.seats[1], *customer_.backSeatPicture);
  companion_.sitDown(*table.seats[0], *companion_.frontSeatPicture);
}

void CustomerPair::eat() {
  state_ = State::eating;
  startRoutine(eatPayAndLeave());
}

engine::Task CustomerPair::eatPayAndLeave() {
  eaten_ = 0;
  co_await engine::addFrameTimes(eaten_, tuning::totalTimeCustomerEat);
  if (day_.levelCompleted) co_return;  // the day is over: the pair stays, nobody is served

  table_->clear();
  day_.pairPaid(*this);
  state_ = State::leaving;
  // They stand up once nobody is in the way where each of them sat; the table is free from
  // then on.
  const auto roomForBoth = [this] { return customer_.roomToStand() && companion_.roomToStand(); };
  if (!roomForBoth()) co_await engine::until(roomForBoth);
  table_->free();
  customer_.standUp();
  companion_.standUp();
  co_await walkOut();
}

engine::Task CustomerPair::walkOut() {
  std::vector<engine::Object*> way = day_.leaveVia;
  way.push_back(day_.doorPos);
  customer_.walkOn(day_.leavingLane);
  companion_.walkOn(day_.leavingLane);
  companion_.walkTo(customer_.object(), behindTheCustomer);
  customer_.walkTo(*way.front());
  for (size_t k = 1; k < way.size(); ++k) {
    co_await engine::until([this] { return customer_.arrived(nearTheWayPoint); });
    customer_.walkTo(*way[k]);
  }
  co_await engine::until([this] { return customer_.arrived(nearTheWayPoint); });
  table_->left(*this);
  companion_.object().remove();
  customer_.object().remove();
}
