// Customers arriving at the door and queueing in the six-spot line, through a real day.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/shopday/shop_session.h"

namespace {
int doorbells(ShopSession& s) {
  int n = 0;
  for (const auto& call : s.session().recordedAudio()->calls())
    if (call.what == "playEffect" && call.path.find("doorbell") != std::string::npos) ++n;
  return n;
}

}  // namespace

// Pairs come 3 s after the start and then every 5 s, each with its doorbell, until six
// customers are in the shop; then the timer brings nobody.
TEST(ArrivalAndLine, PairsArriveOnTheTimerUpToTheCap) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  const double start = s.gameTime();
  const int bellsBefore = doorbells(s);

  std::vector<double> arrivals;
  for (size_t n = 1; n <= 6; ++n) {
    ASSERT_TRUE(s.until([&] { return s.level().pairs().size() == n; }, 40)) << "pair " << n;
    arrivals.push_back(s.gameTime() - start);
  }
  const std::vector<double> expected{3, 8, 13, 18, 23, 28};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(arrivals[i], expected[i], 0.05) << "pair " << i + 1;
  EXPECT_EQ(doorbells(s) - bellsBefore, 6);

  s.seconds(21.0);  // four more timer calls
  EXPECT_EQ(s.level().pairs().size(), 6u);
  EXPECT_EQ(doorbells(s) - bellsBefore, 6);
  EXPECT_EQ(s.findAll<Customer>([](Customer&) { return true; }).size(), 12u);
}

// Pair k takes spot k; its companion walks to the point beside it; both get there and stand
// with the front view facing left.
TEST(ArrivalAndLine, EachPairTakesTheNextSpotAndStandsThere) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  s.seconds(3.0 + 5 * 5 + 6.0);
  const WaitingLine& line = s.line();
  ASSERT_EQ(line.size(), 6u);
  EXPECT_EQ(line.pairs(), s.level().pairs());
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE("spot " + std::to_string(k));
    const CustomerPair& pair = *line.pairs()[k];
    const Customer& c = pair.customer();
    const Customer& f = pair.companion();
    EXPECT_EQ(pair.state(), CustomerPair::State::inLine);
    EXPECT_EQ(destinationOf(c), line.spots[k]);
    EXPECT_EQ(destinationOf(f), c.companionSpot);
    EXPECT_LT((c.object().worldPosition() - line.spots[k]->worldPosition()).length(), 0.3f);
    for (const Customer* figure : {&c, &f}) {
      const auto& animation = *figure->object().get<FigureAnimation>();
      EXPECT_EQ(animation.charGFX->scale.x, -1.0f);
      EXPECT_FALSE(animation.charAnimator->getBool("isUp"));
    }
  }
}

// A waiter taking the front customer: the rest move up one spot each, the last spot frees,
// and the pair trails the waiter.
TEST(ArrivalAndLine, TakingTheFrontCustomerMovesTheLineUp) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  s.seconds(3.0 + 5 * 3 + 2.0);  // four pairs in line
  const WaitingLine& line = s.line();
  ASSERT_EQ(line.size(), 4u);
  const std::vector<CustomerPair*> before = line.pairs();

  ASSERT_TRUE(s.run("key 1\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(0).isBringingCustomerToTable; }, 10));
  CustomerPair& ledPair = *before[0];
  const Customer& led = ledPair.customer();
  EXPECT_EQ(s.waiter(0).ledPair, &ledPair);
  EXPECT_EQ(ledPair.state(), CustomerPair::State::led);
  EXPECT_EQ(destinationOf(led), &s.waiter(0).object());
  EXPECT_EQ(destinationOf(ledPair.companion()), &led.object());
  EXPECT_FLOAT_EQ(closeEnough(led), 1.0f);
  EXPECT_FLOAT_EQ(closeEnough(ledPair.companion()), 1.0f);

  ASSERT_EQ(line.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(line.pairs()[k], before[k + 1]);
  EXPECT_EQ(s.level().pairs().size(), 4u);  // still in the shop

  // While the led pair stands at the front with its waiter, the others keep their spots.
  s.seconds(1.0);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(destinationOf(line.pairs()[k]->customer()), line.spots[k + 1]);

  // Sent to the floor by the kitchen, the waiter is trailed by its customer, and the customer by
  // its follower, each about a unit behind. Each pair in line steps up once the one ahead stands
  // on its spot, and the next pair to come in takes the freed spot 3.
  ASSERT_TRUE(s.run("tap-world 12.2 2.0"));
  ASSERT_TRUE(s.until(
      [&] {
        return line.size() == 4 && std::ranges::all_of(line.pairs(), &CustomerPair::onItsSpot);
      },
      10, "the line moved up"));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(destinationOf(line.pairs()[k]->customer()), line.spots[k]);
  s.seconds(2.0);
  const auto at = [](const Customer& o) { return o.object().worldPosition(); };
  EXPECT_LT((at(led) - s.waiter(0).object().worldPosition()).length(), 1.0f + 0.25f);
  EXPECT_LT((at(ledPair.companion()) - at(led)).length(), 1.0f + 0.25f);
  EXPECT_LT(at(led).y, 3.6f);  // it left the line
}

// A second waiter at the line takes the customer who moved to the front.
TEST(ArrivalAndLine, SecondWaiterTakesTheNewFront) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  s.seconds(3.0 + 5.0 + 1.0);
  ASSERT_EQ(s.line().size(), 2u);
  CustomerPair* second = s.line().pairs()[1];
  ASSERT_TRUE(s.run("key 1\ntap waitLine\nkey 2\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(1).isBringingCustomerToTable; }, 10));
  EXPECT_EQ(s.waiter(1).ledPair, second);
  EXPECT_TRUE(s.line().empty());

  // Back at the line while leading a customer: refused, nothing changes.
  CustomerPair* led = s.waiter(0).ledPair;
  const std::size_t waiting = s.line().size();
  ASSERT_TRUE(s.run("key 1\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.player().hasPerformedTaskAtCurTarget[0]; }, 10));
  EXPECT_TRUE(s.waiter(0).isBringingCustomerToTable);
  EXPECT_EQ(s.waiter(0).ledPair, led);
  EXPECT_EQ(s.line().size(), waiting);
}

// No pairs come before the day starts or once it has ended.
TEST(ArrivalAndLine, NobodyComesOutsideTheRunningDay) {
  ShopSession s;
  ASSERT_TRUE(s.enterShop());
  s.seconds(10.0);  // the assignment window is open
  EXPECT_TRUE(s.level().pairs().empty());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.until([&] { return s.level().pairs().size() == 1; }, 5));
  ASSERT_TRUE(s.run("tap bComplete"));
  ASSERT_TRUE(s.level().levelCompleted);
  s.seconds(12.0);
  EXPECT_EQ(s.level().pairs().size(), 1u);
}
