// Leading a pair to a table, cooking, picking up, serving, eating and leaving, through a real
// day driven by the script runner's keys and taps.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "engine/ui_label.h"
#include "tests/shopday/shop_session.h"

namespace {
bool shown(engine::Object* o) {
  return o && o->activeInHierarchy();
}

bool counterDishShown(ShopSession& s, int t) {
  return s.level().decor->counterFood[t]->isActiveAndEnabled() &&
         s.level().decor->counterPlate[t]->isActiveAndEnabled();
}

engine::Color lightOf(ShopSession& s, int t) {
  return s.kitchen().lamps[t]->color;
}
engine::Color status(ShopSession& s, CookingStatus c) {
  return s.kitchen().lampColours[idx(c)];
}

}  // namespace

// One customer from the line to the door: seating, 20 s of cooking with the light and the
// counter dish, pickup, serving, 10 s of eating, the count and the money, the pair leaving.
TEST(Serving, OneCustomerFromLineToDoor) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.line().size() == 1; }, 5));
  s.seconds(2.0);
  CustomerPair* pair = s.line().pairs().front();
  const Customer& customer = pair->customer();
  const Customer& companion = pair->companion();

  EXPECT_EQ(lightOf(s, 2), status(s, CookingStatus::none));
  ASSERT_TRUE(s.seat(0, 2));
  const double assigned = s.gameTime();
  auto& table = s.table(2);
  EXPECT_EQ(table.pair(), pair);
  EXPECT_FALSE(s.waiter(0).isBringingCustomerToTable);
  EXPECT_EQ(pair->state(), CustomerPair::State::atTable);
  EXPECT_EQ(destinationOf(customer), table.standSpots[1]);
  EXPECT_EQ(destinationOf(companion), table.standSpots[0]);
  EXPECT_FLOAT_EQ(closeEnough(customer), 0.2f);
  EXPECT_FLOAT_EQ(closeEnough(companion), 0.2f);
  EXPECT_EQ(lightOf(s, 2), status(s, CookingStatus::cooking));
  EXPECT_FALSE(counterDishShown(s, 2));

  // The pair sits: walking figures hidden, seated pictures on their seats (customer back,
  // companion front).
  ASSERT_TRUE(s.until(
      [&] { return shown(customer.backSeatPicture) && shown(companion.frontSeatPicture); }, 15));
  s.seconds(2.5);
  EXPECT_FALSE(walkingPicture(customer).enabled());
  EXPECT_FALSE(walkingPicture(companion).enabled());
  EXPECT_LT((customer.backSeatPicture->worldPosition() - table.seats[1]->worldPosition()).length(),
            1e-4f);
  EXPECT_LT(
      (companion.frontSeatPicture->worldPosition() - table.seats[0]->worldPosition()).length(),
      1e-4f);
  EXPECT_FALSE(shown(customer.frontSeatPicture));
  EXPECT_FALSE(shown(companion.backSeatPicture));

  // Cooked 20 s after the assignment, not before.
  auto& kitchen = s.kitchen();
  ASSERT_TRUE(s.until([&] { return s.gameTime() >= assigned + 19.8; }, 30));
  EXPECT_FALSE(kitchen.ready(2));
  ASSERT_TRUE(s.until([&] { return kitchen.ready(2); }, 2));
  EXPECT_NEAR(s.gameTime() - assigned, 20.0, 0.05);
  EXPECT_EQ(lightOf(s, 2), status(s, CookingStatus::done));
  EXPECT_TRUE(counterDishShown(s, 2));
  for (int t : {0, 1, 3, 4, 5}) EXPECT_FALSE(counterDishShown(s, t)) << t;

  ASSERT_TRUE(s.pickUp(0));
  auto& w = s.waiter(0);
  EXPECT_EQ(w.foodIdx, 2);
  EXPECT_EQ(w.tableNumLabel->text, "3");
  EXPECT_TRUE(shown(&w.tableNumLabel->object()));
  EXPECT_TRUE(w.charAnimation()->charAnimator->getBool("hasFood"));
  EXPECT_TRUE(shown(w.foodObj));
  EXPECT_FALSE(kitchen.ready(2));
  EXPECT_FALSE(counterDishShown(s, 2));
  EXPECT_EQ(lightOf(s, 2), status(s, CookingStatus::none));

  ASSERT_TRUE(s.run("key 1\ntap table2"));
  ASSERT_TRUE(s.until([&] { return !w.isCarryingFood; }, 15));
  const double served = s.gameTime();
  EXPECT_TRUE(shown(table.plate));
  EXPECT_FALSE(shown(table.numberTag));
  EXPECT_TRUE(shown(table.dish()));
  EXPECT_EQ(pair->state(), CustomerPair::State::eating);
  EXPECT_FALSE(shown(&w.tableNumLabel->object()));
  EXPECT_FALSE(w.charAnimation()->charAnimator->getBool("hasFood"));
  EXPECT_EQ(s.level().numOfCustomersServed, 0);

  // Ten seconds of eating.
  ASSERT_TRUE(s.until([&] { return s.level().numOfCustomersServed == 1; }, 15));
  EXPECT_NEAR(s.gameTime() - served, 10.0, 0.05);
  EXPECT_EQ(s.level().moneyEarned(), 10);
  EXPECT_EQ(s.hud().customerNum->text, "1");
  EXPECT_EQ(s.hud().curTurnMoneyLabel->text, "10");
  EXPECT_FALSE(table.taken());
  EXPECT_FALSE(shown(table.plate));
  EXPECT_TRUE(shown(table.numberTag));
  EXPECT_EQ(std::count(s.level().pairs().begin(), s.level().pairs().end(), pair), 0);
  EXPECT_EQ(pair->state(), CustomerPair::State::leaving);
  EXPECT_FALSE(shown(customer.backSeatPicture));
  EXPECT_TRUE(walkingPicture(customer).enabled());
  // The pair leaves down the aisle and past the end of the line, not through it.
  ASSERT_FALSE(s.level().leaveVia.empty());
  EXPECT_EQ(destinationOf(customer), s.level().leaveVia.front());
  EXPECT_EQ(destinationOf(companion), &customer.object());
  EXPECT_FLOAT_EQ(closeEnough(companion), 0.3f);
  float closestToLine = 1e9f;
  ASSERT_TRUE(s.until(
      [&] {
        for (auto* spot : s.line().spots)
          closestToLine = std::min(
              closestToLine, (spot->worldPosition() - customer.object().worldPosition()).length());
        return destinationOf(customer) == s.level().doorPos;
      },
      20));
  EXPECT_GT(closestToLine, 0.5f);

  // Both are removed once the customer is at the door.
  const auto figures = [&] {
    return s.findAll<Customer>([&](Customer& o) { return &o == &customer || &o == &companion; });
  };
  EXPECT_EQ(figures().size(), 2u);
  ASSERT_TRUE(s.until([&] { return figures().empty(); }, 20));
}

// Dishes ready for table indexes 4 and 1, in that order: the first pickup takes table 1's
// (label 2), the next one table 4's; a dish for the wrong table stays in the hand.
TEST(Serving, LowestReadyTableFirstAndOnlyItsOwnTable) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.line().size() == 2; }, 12));
  ASSERT_TRUE(s.seat(0, 4));
  s.seconds(3.0);
  ASSERT_TRUE(s.seat(1, 1));
  auto& kitchen = s.kitchen();
  ASSERT_TRUE(s.until([&] { return kitchen.ready(4); }, 25));
  EXPECT_FALSE(kitchen.ready(1));
  ASSERT_TRUE(s.until([&] { return kitchen.ready(1); }, 25));

  ASSERT_TRUE(s.pickUp(0));
  EXPECT_EQ(s.waiter(0).foodIdx, 1);
  EXPECT_EQ(s.waiter(0).tableNumLabel->text, "2");
  EXPECT_TRUE(kitchen.ready(4));
  EXPECT_TRUE(counterDishShown(s, 4));
  EXPECT_FALSE(counterDishShown(s, 1));

  // Waiter 0 at table 4 (index 4) with the dish of index 1: nothing happens.
  ASSERT_TRUE(s.run("key 1\ntap table4"));
  ASSERT_TRUE(s.until([&] { return s.player().hasPerformedTaskAtCurTarget[0]; }, 15));
  EXPECT_TRUE(s.waiter(0).isCarryingFood);
  EXPECT_FALSE(shown(s.table(4).plate));

  ASSERT_TRUE(s.pickUp(1));
  EXPECT_EQ(s.waiter(1).foodIdx, 4);
  EXPECT_EQ(s.waiter(1).tableNumLabel->text, "5");

  // A waiter carrying a dish refuses more work at the kitchen.
  ASSERT_TRUE(s.run("key 1\ntap kitchen"));
  ASSERT_TRUE(s.until([&] { return s.player().hasPerformedTaskAtCurTarget[0]; }, 15));
  EXPECT_EQ(s.waiter(0).foodIdx, 1);
}

// A waiter leading a pair cannot seat it at a taken table, and the kitchen does nothing for it;
// the pair keeps following it.
TEST(Serving, TakenTableAndKitchenRefuseALedPair) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.line().size() == 2; }, 12));
  ASSERT_TRUE(s.seat(0, 0));
  CustomerPair* seated = s.table(0).pair();
  ASSERT_NE(seated, nullptr);
  ASSERT_TRUE(s.run("key 2\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(1).isBringingCustomerToTable; }, 15));
  CustomerPair* led = s.waiter(1).ledPair;

  for (const char* place : {"table0", "kitchen"}) {
    SCOPED_TRACE(place);
    ASSERT_TRUE(s.run(std::string("key 2\ntap ") + place));
    ASSERT_TRUE(s.until([&] { return s.player().hasPerformedTaskAtCurTarget[1]; }, 15));
    EXPECT_TRUE(s.waiter(1).isBringingCustomerToTable);
    EXPECT_FALSE(s.waiter(1).isCarryingFood);
    EXPECT_EQ(destinationOf(led->customer()), &s.waiter(1).object());
    EXPECT_EQ(s.table(0).pair(), seated);
  }
}

// Pause (time scale 0) freezes the countdown, the customer timer, cooking and eating; play
// resumes where they stood.
TEST(Serving, PauseFreezesCountdownTimerCookingAndEating) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.line().size() == 2; }, 12));
  ASSERT_TRUE(s.seat(0, 0));
  ASSERT_TRUE(s.until([&] { return s.kitchen().ready(0); }, 25));
  ASSERT_TRUE(s.pickUp(0));
  ASSERT_TRUE(s.run("key 1\ntap table0"));
  ASSERT_TRUE(s.until([&] { return !s.waiter(0).isCarryingFood; }, 15));
  ASSERT_TRUE(s.seat(1, 3));  // cooking while the first eats
  const double secondAssigned = s.gameTime();

  auto& table = s.table(0);
  const CustomerPair& eating = *table.pair();
  const float eaten = eating.eaten();
  const std::string shownTime = s.level().clock.text();
  const size_t customers = s.level().pairs().size();
  const double pausedAt = engine::time().unscaledTime();
  engine::time().setTimeScale(0);
  s.seconds(30.0);
  EXPECT_EQ(s.level().clock.text(), shownTime);
  EXPECT_EQ(s.hud().countdownLabel->text, shownTime);
  EXPECT_EQ(s.level().pairs().size(), customers);
  EXPECT_NEAR(eating.eaten(), eaten, 0.02);
  EXPECT_FALSE(s.kitchen().ready(3));
  EXPECT_EQ(s.level().numOfCustomersServed, 0);

  engine::time().setTimeScale(1);
  ASSERT_TRUE(s.until([&] { return s.kitchen().ready(3); }, 25));
  EXPECT_NEAR(s.gameTime() - secondAssigned, 20.0, 0.05);
  EXPECT_GT(engine::time().unscaledTime() - pausedAt, 20.0 + 30.0 - 0.1);
  ASSERT_TRUE(s.until([&] { return s.level().numOfCustomersServed == 1; }, 15));
}

// The day ending while a table eats: the pair stays seated with its dish and is not counted.
TEST(Serving, DayEndingDuringAMealLeavesThePairSeated) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.line().size() == 1; }, 5));
  ASSERT_TRUE(s.seat(0, 5));
  ASSERT_TRUE(s.until([&] { return s.kitchen().ready(5); }, 25));
  ASSERT_TRUE(s.pickUp(0));
  ASSERT_TRUE(s.run("key 1\ntap table5"));
  ASSERT_TRUE(s.until([&] { return !s.waiter(0).isCarryingFood; }, 15));
  ASSERT_TRUE(s.run("tap bComplete"));
  s.seconds(12.0);
  EXPECT_EQ(s.level().numOfCustomersServed, 0);
  EXPECT_TRUE(shown(s.table(5).plate));
  EXPECT_TRUE(shown(s.table(5).dish()));
  EXPECT_TRUE(s.table(5).taken());
}
