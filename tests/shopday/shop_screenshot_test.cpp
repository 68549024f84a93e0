// Renders the shop at the start of a day and with a full house, for looking at.
#include <gtest/gtest.h>

#include "tests/screenshots.h"
#include "tests/shopday/shop_session.h"

TEST(ShopScreenshot, DayStartAndFullHouse) {
  ShopSession s({}, SessionBackend::headless, false);  // as a player sees it
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  s.seconds(1.0);
  ASSERT_TRUE(shoot(s, "shop_start.png"));

  // Five tables seated by the two waiters, the first dishes served, a dish on its way and a
  // pair being led while the line waits.
  ASSERT_TRUE(s.seat(0, 0));
  ASSERT_TRUE(s.seat(1, 4));
  ASSERT_TRUE(s.seat(0, 2));
  ASSERT_TRUE(s.seat(1, 3));
  ASSERT_TRUE(s.seat(0, 5));
  ASSERT_TRUE(s.fetchDish(1, 0));
  ASSERT_TRUE(s.run("tap table0"));
  ASSERT_TRUE(s.until([&] { return !s.waiter(1).isCarryingFood; }, 15));
  ASSERT_TRUE(s.fetchDish(1, 4));
  ASSERT_TRUE(s.run("tap table4\nkey 1\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(0).isBringingCustomerToTable; }, 15));
  ASSERT_TRUE(s.run("tap table1\nwait 0.6"));
  EXPECT_GE(s.level().pairs().size(), 5u);
  ASSERT_TRUE(shoot(s, "shop_full.png"));
}

// In a full house, both waiters sent to one place stand side by side on their own spots, at
// the line, at a seated table and at the kitchen, with nobody hidden behind anybody.
TEST(ShopScreenshot, BothWaitersAtOnePlace) {
  ShopSession s({}, SessionBackend::headless, false);
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  for (const auto& [waiter, table] : {std::pair{0, 0}, {1, 1}, {0, 2}, {1, 3}, {0, 5}})
    ASSERT_TRUE(s.seat(waiter, table));
  ASSERT_TRUE(s.until([&] { return !s.line().empty(); }, 15));
  for (const char* place : {"waitLine", "table3", "kitchen"}) {
    ASSERT_TRUE(s.run(std::string("key 1\ntap ") + place + "\nkey 2\ntap " + place));
    s.seconds(4.0);
    const engine::Vec3 a = s.waiter(0).object().worldPosition();
    const engine::Vec3 b = s.waiter(1).object().worldPosition();
    EXPECT_GT((a - b).length(), 0.5f) << place;
    ASSERT_TRUE(shoot(s, std::string("shop_waiters_") + place + ".png"));
  }
}

// Table 3's dish ready; then its coin rising from the table, and the other waiter at the
// kitchen with nothing ready, under its "not ready" bubble.
TEST(ShopScreenshot, CoinAndNotReadyBubble) {
  ShopSession s({}, SessionBackend::headless, false);
  ASSERT_TRUE(s.enterShop());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.seat(0, 2));
  ASSERT_TRUE(s.run("key 2\ntap kitchen"));
  ASSERT_TRUE(s.until([&] { return s.kitchen().ready(2); }, 30));
  ASSERT_TRUE(shoot(
      s, "shop_ready.png"));  // table 3's dish on the counter over its number, its lamp marked
  ASSERT_TRUE(s.pickUp(0));
  ASSERT_TRUE(s.run("tap table2"));
  ASSERT_TRUE(s.until([&] { return s.level().numOfCustomersServed == 1; }, 25));
  ASSERT_TRUE(s.run("key 2\ntap kitchen\nwait 0.5"));
  ASSERT_TRUE(shoot(s, "shop_signs.png"));
}

// Time-up with the dish for table 3 still in hand: the closing-time banner over the still floor
// and the HUD, before the summary.
TEST(ShopScreenshot, ClosingTime) {
  ShopSession s({}, SessionBackend::headless, false);
  ASSERT_TRUE(s.enterShop());
  s.level().clock.digits = {0, 0, 4, 0};
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.seat(0, 2));
  ASSERT_TRUE(s.seat(1, 4));
  ASSERT_TRUE(s.fetchDish(0, 2));
  ASSERT_TRUE(s.until([&] { return s.level().levelCompleted; }, 40, "time-up"));
  ASSERT_TRUE(s.run("wait 0.8"));  // the board has settled
  ASSERT_TRUE(SceneSession::shown("closingBanner"));
  ASSERT_TRUE(shoot(s, "shop_closing.png"));
}
