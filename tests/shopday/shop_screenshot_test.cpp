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
}  // namespace

TEST(ShopScreenshot, DayStartAndFullHouse) {
  ShopSession s({}, SessionBackend::headless);
  s.enterShop();
  s.startDay();
  s.seconds(1.0);
  const auto start = shotDir() / "shop_start.png";
  ASSERT_TRUE(s.session().screenshot(start.string()));
  EXPECT_GT(std::filesystem::file_size(start), 100'000u);

  // Six pairs by 28 s: the shop is full.
  s.seconds(30.0);
  ASSERT_EQ(s.level().totalCustomers.size(), 6u);
  const auto full = shotDir() / "shop_full.png";
  ASSERT_TRUE(s.session().screenshot(full.string()));
  EXPECT_GT(std::filesystem::file_size(full), 100'000u);
}
