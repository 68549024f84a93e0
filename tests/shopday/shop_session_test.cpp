// The steps the scene tests take to get somewhere: a step that cannot be taken fails with its
// reason, and a test that asserts it ends there instead of running on.
#include "tests/shopday/shop_session.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(SessionSteps, AStepThatCannotBeTakenFailsWithItsReason) {
  const struct {
    const char* what;
    bool inShop;  // the work-assignment window open, the day not begun
    std::function<testing::AssertionResult(ShopSession&)> step;
    const char* reason;
  } cases[] = {
      {"a tap on nothing", false, [](ShopSession& s) { return s.run("tap bNoSuchButton"); },
       "bNoSuchButton"},
      {"a wait that never ends", false,
       [](ShopSession& s) { return s.until([] { return false; }, 0.5, "miracle"); },
       "no miracle within 0.5 s"},
      {"the day begun from the main menu", false, [](ShopSession& s) { return s.startDay(); },
       "not in the shop"},
      {"a dish fetched from the main menu", false, [](ShopSession& s) { return s.fetchDish(0, 0); },
       "not in the shop"},
      {"a pair seated before the day begins", true, [](ShopSession& s) { return s.seat(0, 0); },
       "no customer in the line within 10 s"},
      {"the preparation scene entered from the shop", true,
       [](ShopSession& s) { return s.enterPrep(); }, "bNewGame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShopSession s;
    if (c.inShop) {
      ASSERT_TRUE(s.enterShop());
    }
    const testing::AssertionResult result = c.step(s);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(c.reason), std::string::npos) << result.message();
  }
}

bool ranOnAfterTheFailedStep = false;

// A first start has no saved game, so no Continue on the main menu.
void continueOnAFirstStart() {
  SceneSession s;
  ASSERT_TRUE(s.continueToAssignment());
  ranOnAfterTheFailedStep = true;
}

TEST(SessionSteps, AnAssertedStepThatFailsEndsTheTestThere) {
  EXPECT_FATAL_FAILURE(continueOnAFirstStart(), "bContinue");
  EXPECT_FALSE(ranOnAfterTheFailedStep);
}

}  // namespace
