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

bool counterDishShown(int t) {
  return DecorManager::decor->counterFood[t]->isActiveAndEnabled() &&
         DecorManager::decor->counterPlate[t]->isActiveAndEnabled();
}

engine::Color lightOf(ShopSession& s, int t) {
  return s.level().cookingProgressLights[t]->color;
}
engine::Color status(ShopSession& s, eCookingStatus c) {
  return s.level().cookingProgress[idx(c)];
}

// Waiter `j` takes the front customer and seats it at table `t`; returns the game time at
// which the table was assigned.
double seatFrontCustomer(ShopSession& s, int j, int t) {
  const std::string key = "key " + std::to_string(j + 1) + "\n";
  EXPECT_TRUE(s.run(key + "tap waitLine"));
  EXPECT_TRUE(s.until([&] { return s.waiter(j).isBringingCustomerToTable; }, 15));
  EXPECT_TRUE(s.run(key + "tap table" + std::to_string(t)));
  EXPECT_TRUE(s.until([&] { return s.table(t).tableTaken; }, 15));
  return s.gameTime();
}

}  // namespace

// One customer from the line to the door: seating, 20 s of cooking with the light and the
// counter dish, pickup, serving, 10 s of eating, the count and the money, the pair leaving.
TEST(Serving, OneCustomerFromLineToDoor) {
  ShopSession s;
  s.enterShop();
  s.startDay();
  ASSERT_TRUE(s.until([&] { return s.level().customersInLine.size() == 1; }, 5));
  s.seconds(2.0);
  InteractiveObject* customer = s.level().customersInLine.front();
  InteractiveObject* companion = customer->followerObj();

  EXPECT_EQ(lightOf(s, 2), status(s, eCookingStatus::none));
  const double assigned = seatFrontCustomer(s, 0, 2);
  auto& table = s.table(2);
  EXPECT_EQ(table.seatedCustomer, customer);
  EXPECT_FALSE(s.waiter(0).isBringingCustomerToTable);
  EXPECT_EQ(customer->destinationSetter()->target, table.cusObjStandPos[1]);
  EXPECT_EQ(companion->destinationSetter()->target, table.cusObjStandPos[0]);
  EXPECT_FLOAT_EQ(customer->agent()->endReachedDistance, 0.2f);
  EXPECT_FLOAT_EQ(companion->agent()->endReachedDistance, 0.2f);
  EXPECT_EQ(lightOf(s, 2), status(s, eCookingStatus::cooking));
  EXPECT_FALSE(counterDishShown(2));

  // The pair sits: walking figures hidden, seated pictures on their seats (customer back,
  // follower front).
  ASSERT_TRUE(
      s.until([&] { return shown(customer->sitBackGFX) && shown(companion->sitFrontGFX); }, 15));
  s.seconds(2.5);
  EXPECT_FALSE(customer->charAnimation()->charGFX->get<engine::SpriteRenderer>()->enabled());
  EXPECT_FALSE(companion->charAnimation()->charGFX->get<engine::SpriteRenderer>()->enabled());
  EXPECT_LT((customer->sitBackGFX->worldPosition() - table.seatPos[1]->worldPosition()).length(),
            1e-4f);
  EXPECT_LT((companion->sitFrontGFX->worldPosition() - table.seatPos[0]->worldPosition()).length(),
            1e-4f);
  EXPECT_FALSE(shown(customer->sitFrontGFX));
  EXPECT_FALSE(shown(companion->sitBackGFX));

  // Cooked 20 s after the assignment, not before.
  auto& kitchen = s.kitchen();
  ASSERT_TRUE(s.until([&] { return s.gameTime() >= assigned + 19.8; }, 30));
  EXPECT_FALSE(kitchen.orderReady[2]);
  ASSERT_TRUE(s.until([&] { return kitchen.orderReady[2]; }, 2));
  EXPECT_NEAR(s.gameTime() - assigned, 20.0, 0.05);
  EXPECT_EQ(lightOf(s, 2), status(s, eCookingStatus::done));
  EXPECT_TRUE(counterDishShown(2));
  EXPECT_TRUE(kitchen.hasReadyOrder);
  for (int t : {0, 1, 3, 4, 5}) EXPECT_FALSE(counterDishShown(t)) << t;

  s.pickUp(0);
  auto& w = s.waiter(0);
  EXPECT_EQ(w.foodIdx, 2);
  EXPECT_EQ(w.tTableNum->text, "3");
  EXPECT_TRUE(shown(&w.tTableNum->object()));
  EXPECT_TRUE(w.charAnimation()->charAnimator->getBool("hasFood"));
  EXPECT_TRUE(shown(w.foodObj));
  EXPECT_FALSE(kitchen.orderReady[2]);
  EXPECT_FALSE(counterDishShown(2));
  EXPECT_EQ(lightOf(s, 2), status(s, eCookingStatus::none));

  ASSERT_TRUE(s.run("key 1\ntap table2"));
  ASSERT_TRUE(s.until([&] { return !w.isCarryingFood; }, 15));
  const double served = s.gameTime();
  EXPECT_TRUE(shown(table.plate));
  EXPECT_FALSE(shown(table.tableNumberGFX));
  EXPECT_TRUE(shown(table.food));
  EXPECT_FALSE(shown(&w.tTableNum->object()));
  EXPECT_FALSE(w.charAnimation()->charAnimator->getBool("hasFood"));
  EXPECT_EQ(s.level().numOfCustomersServed, 0);

  // Ten seconds of eating.
  ASSERT_TRUE(s.until([&] { return s.level().numOfCustomersServed == 1; }, 15));
  EXPECT_NEAR(s.gameTime() - served, 10.0, 0.05);
  EXPECT_EQ(s.level().CalculateMoneyEarned(), 10);
  EXPECT_EQ(ShopHud::canvas->customerNum->text, "1");
  EXPECT_EQ(ShopHud::canvas->tCurTurnMoney->text, "10");
  EXPECT_FALSE(table.tableTaken);
  EXPECT_FALSE(shown(table.plate));
  EXPECT_TRUE(shown(table.tableNumberGFX));
  EXPECT_EQ(std::count(s.level().totalCustomers.begin(), s.level().totalCustomers.end(), customer),
            0);
  EXPECT_FALSE(shown(customer->sitBackGFX));
  EXPECT_TRUE(customer->charAnimation()->charGFX->get<engine::SpriteRenderer>()->enabled());
  // The pair leaves down the aisle and past the end of the line, not through it.
  ASSERT_FALSE(s.level().leaveVia.empty());
  EXPECT_EQ(customer->destinationSetter()->target, s.level().leaveVia.front());
  EXPECT_EQ(companion->destinationSetter()->target, &customer->object());
  EXPECT_FLOAT_EQ(companion->agent()->endReachedDistance, 0.3f);
  float closestToLine = 1e9f;
  ASSERT_TRUE(s.until(
      [&] {
        for (auto* spot : s.level().linePos)
          closestToLine = std::min(
              closestToLine,
              (spot->worldPosition() - customer->object().worldPosition()).length());
        return customer->destinationSetter()->target == s.level().doorPos;
      },
      20));
  EXPECT_GT(closestToLine, 0.5f);

  // Both are removed once the customer is at the door.
  const auto figures = [&] {
    return s.findAll<InteractiveObject>(
        [&](InteractiveObject& o) { return &o == customer || &o == companion; });
  };
  EXPECT_EQ(figures().size(), 2u);
  ASSERT_TRUE(s.until([&] { return figures().empty(); }, 20));
}

// Dishes ready for table indexes 4 and 1, in that order: the first pickup takes table 1's
// (label 2), the next one table 4's; a dish for the wrong table stays in the hand.
TEST(Serving, LowestReadyTableFirstAndOnlyItsOwnTable) {
  ShopSession s;
  s.enterShop();
  s.startDay();
  ASSERT_TRUE(s.until([&] { return s.level().customersInLine.size() == 2; }, 12));
  seatFrontCustomer(s, 0, 4);
  s.seconds(3.0);
  seatFrontCustomer(s, 1, 1);
  auto& kitchen = s.kitchen();
  ASSERT_TRUE(s.until([&] { return kitchen.orderReady[4]; }, 25));
  EXPECT_FALSE(kitchen.orderReady[1]);
  ASSERT_TRUE(s.until([&] { return kitchen.orderReady[1]; }, 25));

  s.pickUp(0);
  EXPECT_EQ(s.waiter(0).foodIdx, 1);
  EXPECT_EQ(s.waiter(0).tTableNum->text, "2");
  EXPECT_TRUE(kitchen.orderReady[4]);
  EXPECT_TRUE(counterDishShown(4));
  EXPECT_FALSE(counterDishShown(1));

  // Waiter 0 at table 4 (index 4) with the dish of index 1: nothing happens.
  ASSERT_TRUE(s.run("key 1\ntap table4"));
  ASSERT_TRUE(s.until([&] { return s.player().hasPerformedTaskAtCurTarget[0]; }, 15));
  EXPECT_TRUE(s.waiter(0).isCarryingFood);
  EXPECT_FALSE(shown(s.table(4).plate));

  s.pickUp(1);
  EXPECT_EQ(s.waiter(1).foodIdx, 4);
  EXPECT_EQ(s.waiter(1).tTableNum->text, "5");

  // A waiter carrying a dish refuses more work at the kitchen.
  ASSERT_TRUE(s.run("key 1\ntap kitchen"));
  ASSERT_TRUE(s.until([&] { return s.player().hasPerformedTaskAtCurTarget[0]; }, 15));
  EXPECT_EQ(s.waiter(0).foodIdx, 1);
}

// A waiter leading a pair cannot seat it at a taken table, and the kitchen does nothing for it;
// the pair keeps following it.
TEST(Serving, TakenTableAndKitchenRefuseALedPair) {
  ShopSession s;
  s.enterShop();
  s.startDay();
  ASSERT_TRUE(s.until([&] { return s.level().customersInLine.size() == 2; }, 12));
  seatFrontCustomer(s, 0, 0);
  ASSERT_TRUE(s.run("key 2\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(1).isBringingCustomerToTable; }, 15));
  InteractiveObject* led = s.waiter(1).curCustomer;

  for (const char* place : {"table0", "kitchen"}) {
    SCOPED_TRACE(place);
    ASSERT_TRUE(s.run(std::string("key 2\ntap ") + place));
    ASSERT_TRUE(s.until([&] { return s.player().hasPerformedTaskAtCurTarget[1]; }, 15));
    EXPECT_TRUE(s.waiter(1).isBringingCustomerToTable);
    EXPECT_FALSE(s.waiter(1).isCarryingFood);
    EXPECT_EQ(led->destinationSetter()->target, &s.waiter(1).object());
    EXPECT_EQ(s.table(0).seatedCustomer, s.waiter(0).curCustomer);
  }
}

// Pause (time scale 0) freezes the countdown, the customer timer, cooking and eating; play
// resumes where they stood.
TEST(Serving, PauseFreezesCountdownTimerCookingAndEating) {
  ShopSession s;
  s.enterShop();
  s.startDay();
  ASSERT_TRUE(s.until([&] { return s.level().customersInLine.size() == 2; }, 12));
  const double firstAssigned = seatFrontCustomer(s, 0, 0);
  ASSERT_TRUE(s.until([&] { return s.kitchen().orderReady[0]; }, 25));
  s.pickUp(0);
  ASSERT_TRUE(s.run("key 1\ntap table0"));
  ASSERT_TRUE(s.until([&] { return !s.waiter(0).isCarryingFood; }, 15));
  const double secondAssigned = seatFrontCustomer(s, 1, 3);  // cooking while the first eats
  (void)firstAssigned;

  auto& table = s.table(0);
  const float eaten = table.customerEatCount;
  const std::string shownTime = s.level().TimeRemain();
  const size_t customers = s.level().totalCustomers.size();
  const double pausedAt = engine::time().unscaledTime();
  engine::time().setTimeScale(0);
  s.seconds(30.0);
  EXPECT_EQ(s.level().TimeRemain(), shownTime);
  EXPECT_EQ(ShopHud::canvas->tCountdown->text, shownTime);
  EXPECT_EQ(s.level().totalCustomers.size(), customers);
  EXPECT_NEAR(table.customerEatCount, eaten, 0.02);
  EXPECT_FALSE(s.kitchen().orderReady[3]);
  EXPECT_EQ(s.level().numOfCustomersServed, 0);

  engine::time().setTimeScale(1);
  ASSERT_TRUE(s.until([&] { return s.kitchen().orderReady[3]; }, 25));
  EXPECT_NEAR(s.gameTime() - secondAssigned, 20.0, 0.05);
  EXPECT_GT(engine::time().unscaledTime() - pausedAt, 20.0 + 30.0 - 0.1);
  ASSERT_TRUE(s.until([&] { return s.level().numOfCustomersServed == 1; }, 15));
}

// The day ending while a table eats: the pair stays seated with its dish and is not counted.
TEST(Serving, DayEndingDuringAMealLeavesThePairSeated) {
  ShopSession s;
  s.enterShop();
  s.startDay();
  ASSERT_TRUE(s.until([&] { return s.level().customersInLine.size() == 1; }, 5));
  seatFrontCustomer(s, 0, 5);
  ASSERT_TRUE(s.until([&] { return s.kitchen().orderReady[5]; }, 25));
  s.pickUp(0);
  ASSERT_TRUE(s.run("key 1\ntap table5"));
  ASSERT_TRUE(s.until([&] { return !s.waiter(0).isCarryingFood; }, 15));
  ASSERT_TRUE(s.run("tap bComplete"));
  s.seconds(12.0);
  EXPECT_EQ(s.level().numOfCustomersServed, 0);
  EXPECT_TRUE(shown(s.table(5).plate));
  EXPECT_TRUE(shown(s.table(5).food));
  EXPECT_TRUE(s.table(5).tableTaken);
}
