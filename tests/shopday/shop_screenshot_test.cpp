// Renders the shop at the start of a day and with a full house, for looking at. The pictures go
// to $CAKECAFE_SHOTS when set (docs/ is refreshed that way), else to the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/shopday/shop_session.h"

namespace {
std::filesystem::path shotDir() {
  if (const char* dir = std::getenv("CAKECAFE_SHOTS")) return dir;
  return std::filesystem::temp_directory_path();
}

void shoot(ShopSession& s, const char* name) {
  const auto path = shotDir() / name;
  ASSERT_TRUE(s.session().screenshot(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 100'000u);
}

}  // namespace

TEST(ShopScreenshot, DayStartAndFullHouse) {
  ShopSession s({}, SessionBackend::headless, false);  // as a player sees it
  s.enterShop();
  s.startDay();
  s.seconds(1.0);
  shoot(s, "shop_start.png");

  // Five tables seated by the two waiters, the first dishes served, a dish on its way and a
  // pair being led while the line waits.
  s.seat(0, 0);
  s.seat(1, 4);
  s.seat(0, 2);
  s.seat(1, 3);
  s.seat(0, 5);
  s.fetchDish(1, 0);
  ASSERT_TRUE(s.run("tap table0"));
  ASSERT_TRUE(s.until([&] { return !s.waiter(1).isCarryingFood; }, 15));
  s.fetchDish(1, 4);
  ASSERT_TRUE(s.run("tap table4\nkey 1\ntap waitLine"));
  ASSERT_TRUE(s.until([&] { return s.waiter(0).isBringingCustomerToTable; }, 15));
  ASSERT_TRUE(s.run("tap table1\nwait 0.6"));
  EXPECT_GE(s.level().pairs().size(), 5u);
  shoot(s, "shop_full.png");
}

// In a full house, both waiters sent to one place stand side by side on their own spots, at
// the line, at a seated table and at the kitchen, with nobody hidden behind anybody.
TEST(ShopScreenshot, BothWaitersAtOnePlace) {
  ShopSession s({}, SessionBackend::headless, false);
  s.enterShop();
  s.startDay();
  for (const auto& [waiter, table] : {std::pair{0, 0}, {1, 1}, {0, 2}, {1, 3}, {0, 5}})
    s.seat(waiter, table);
  ASSERT_TRUE(s.until([&] { return !s.line().empty(); }, 15));
  for (const char* place : {"waitLine", "table3", "kitchen"}) {
    ASSERT_TRUE(s.run(std::string("key 1\ntap ") + place + "\nkey 2\ntap " + place));
    s.seconds(4.0);
    const engine::Vec3 a = s.waiter(0).object().worldPosition();
    const engine::Vec3 b = s.waiter(1).object().worldPosition();
    EXPECT_GT((a - b).length(), 0.5f) << place;
    shoot(s, (std::string("shop_waiters_") + place + ".png").c_str());
  }
}

// Table 3's dish ready; then its coin rising from the table, and the other waiter at the
// kitchen with nothing ready, under its "not ready" bubble.
TEST(ShopScreenshot, CoinAndNotReadyBubble) {
  ShopSession s({}, SessionBackend::headless, false);
  s.enterShop();
  s.startDay();
  s.seat(0, 2);
  ASSERT_TRUE(s.run("key 2\ntap kitchen"));
  ASSERT_TRUE(s.until([&] { return s.kitchen().ready(2); }, 30));
  shoot(s, "shop_ready.png");  // table 3's dish on the counter over its number, its lamp marked
  s.pickUp(0);
  ASSERT_TRUE(s.run("tap table2"));
  ASSERT_TRUE(s.until([&] { return s.level().numOfCustomersServed == 1; }, 25));
  ASSERT_TRUE(s.run("key 2\ntap kitchen\nwait 0.5"));
  shoot(s, "shop_signs.png");
}
