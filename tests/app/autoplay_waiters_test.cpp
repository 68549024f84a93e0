/*
 * Checks how the built-in player picks a waiter's next errand. Each test starts from an idle
 * floor, sets the few facts it is about and asks nextTask where one waiter should go; nullopt
 * means no new errand. Much of it concerns the two waiters not duplicating work: where the other
 * one is heading counts as already claimed.
 */
#include "app/autoplay_waiters.h"

#include <gtest/gtest.h>

namespace {

using P = PlaceId;

FloorView idleFloor() {
  return {};
}

TEST(AutoplayWaiters, ADishGoesToItsOwnTable) {
  FloorView f = idleFloor();
  f.waiters[1].carryingFood = true;
  f.waiters[1].foodIdx = 4;
  EXPECT_EQ(nextTask(f, 1), tablePlace(4));
}

// Table 1 is free but claimed by waiter 1, so waiter 0 gets table 2. Once that is taken too, only
// the claimed table is left.
TEST(AutoplayWaiters, GuestsGoToAFreeTableTheOtherWaiterIsNotTaking) {
  FloorView f = idleFloor();
  f.tableTaken = {true, false, false, true, true, true};
  f.waiters[0].leadingCustomer = true;
  f.waiters[1].leadingCustomer = true;
  f.waiters[1].walking = true;
  f.waiters[1].heading = tablePlace(1);
  EXPECT_EQ(nextTask(f, 0), tablePlace(2));
  f.tableTaken[2] = true;
  EXPECT_EQ(nextTask(f, 0), std::nullopt);  // keeps its guests until a table frees up
}

TEST(AutoplayWaiters, AWalkingWaiterIsLeftAlone) {
  FloorView f = idleFloor();
  // Waiting guests would draw a standing waiter, so the empty answer below comes from walking
  // alone.
  f.lineLength = 3;
  f.waiters[0].walking = true;
  EXPECT_EQ(nextTask(f, 0), std::nullopt);
}

// With both jobs open, waiter 0 takes the line and waiter 1 the kitchen. A claim uses up one dish
// or guest: two dishes with one being fetched leave one to fetch, one dish leaves none.
TEST(AutoplayWaiters, SharesTheLineAndTheKitchen) {
  struct Case {
    const char* what;
    int line;
    int ready;
    bool otherFetching, otherAtLine;
    int waiter;
    std::optional<P> expected;
  } cases[] = {
      {"nothing to do", 0, 0, false, false, 0, std::nullopt},
      {"guests waiting", 2, 0, false, false, 1, P::waitLine},
      {"a dish ready", 0, 1, false, false, 0, P::kitchen},
      {"both: waiter 0 seats", 2, 1, false, false, 0, P::waitLine},
      {"both: waiter 1 fetches", 2, 1, false, false, 1, P::kitchen},
      {"the one dish is being fetched", 0, 1, true, false, 0, std::nullopt},
      {"two dishes, one being fetched", 0, 2, true, false, 0, P::kitchen},
      {"the one guest is being taken", 1, 0, false, true, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    FloorView f = idleFloor();
    f.lineLength = c.line;
    for (int t = 0; t < c.ready; ++t) f.orderReady[t] = true;
    auto& other = f.waiters[1 - c.waiter];
    if (c.otherFetching || c.otherAtLine) {
      // Heading counts as a claim here together with walking, so both are set.
      other.walking = true;
      other.heading = c.otherFetching ? P::kitchen : P::waitLine;
    }
    EXPECT_EQ(nextTask(f, c.waiter), c.expected) << c.what;
  }
}

TEST(AutoplayWaiters, NoSeatingWhenEveryTableIsTaken) {
  FloorView f = idleFloor();
  f.lineLength = 4;
  // Guests fetched now would have no table to be led to, so the line of four stays where it is.
  f.tableTaken.fill(true);
  EXPECT_EQ(nextTask(f, 0), std::nullopt);
}

}  // namespace
