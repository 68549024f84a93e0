// The summary's money gauge in the real shop scene: the fill follows the money against the three
// goals and stops at the top of the gauge above the third.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "planning/day_summary.h"
#include "scenes/persistent_core.h"
#include "state/tuning.h"
#include "tests/flow/day_session.h"

namespace {

// The summary of an abandoned day (nothing recorded), so the gauge shows `money` as saved.
float fillFor(DaySession& s, int money, const DaySummary** window) {
  s.load(R"({"levelNum":3,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[6,6,6,6,6,6]})",
         R"({"money":)" + std::to_string(money) + R"(,"ingredients":[0,0,0,0,0,0]})");
  EXPECT_TRUE(s.continueToAssignment() && s.startDay() &&
              s.run("tap bFail\nwait-for wSummary 5\nwait 0.1"));
  *window = engine::findObjectOfType<DaySummary>();
  EXPECT_EQ(DaySession::text("tIncomeTotal"), std::to_string(money));
  // Nobody served: no income; only the explorer (kado, cream) brings a gain.
  EXPECT_EQ(DaySession::text("tIncomeCurTurn"), "0");
  EXPECT_EQ(DaySession::text("tCustomersServed"), "0");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(DaySession::text("tIngredientEarned" + std::to_string(i)), i == 5 ? "(+1)" : "(+0)");
  return (*window)->gaugeMask->size.y;
}

TEST(GaugeWindow, FillFollowsTheMoneyAndStopsAtTheTop) {
  const auto g = tuning::moneyGoals;
  DaySession s;
  struct Case {
    int money;
    const char* band;
  };
  const Case upToTheThirdGoal[] = {{0, "empty"},          {g[0] / 2, "first band"},
                                   {g[0], "first goal"},  {(g[0] + g[1]) / 2, "second band"},
                                   {g[1], "second goal"}, {g[2] - 1, "third band"},
                                   {g[2], "third goal"}};
  for (const Case& c : upToTheThirdGoal) {
    const DaySummary* w = nullptr;
    const float h = fillFor(s, c.money, &w);
    ASSERT_NE(w, nullptr);
    // The goal heights follow the money goals: the fill is the money's share of the third.
    EXPECT_NEAR(h, w->goals[2] * c.money / g[2], 1e-2f) << c.band;
    EXPECT_FLOAT_EQ(w->gaugeMask->size.x, 100.0f);
  }

  const DaySummary* w = nullptr;
  // Above the third goal the last stretch divides by g2 + 500.
  const int halfway = g[2] + (g[2] + 500) / 2;
  const float h = fillFor(s, halfway, &w);
  EXPECT_NEAR(h, w->goals[2] + w->goals[3] / 2, 1e-2f);
  EXPECT_LT(h, w->gaugeBG->size.y);
  // Far above, it stops at the top of the gauge.
  EXPECT_FLOAT_EQ(fillFor(s, 20 * g[2], &w), w->gaugeBG->size.y);
}

}  // namespace
