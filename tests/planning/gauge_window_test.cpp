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
[[nodiscard]] testing::AssertionResult summaryFor(DaySession& s, int money,
                                                  const DaySummary*& window) {
  s.load(R"({"levelNum":3,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[6,6,6,6,6,6]})",
         R"({"money":)" + std::to_string(money) + R"(,"ingredients":[0,0,0,0,0,0]})");
  if (auto r = s.continueToAssignment(); !r) return r;
  if (auto r = s.startDay(); !r) return r;
  // Its numbers are in place on the frame it first shows.
  if (auto r = s.run("tap bFail\nwait-for wSummary 5"); !r) return r;
  window = engine::findObjectOfType<DaySummary>();
  if (!window) return testing::AssertionFailure() << "no day summary";
  EXPECT_EQ(DaySession::text("tIncomeTotal"), std::to_string(money));
  // Nobody served: no income; only the explorer (kado, cream) brings a gain.
  EXPECT_EQ(DaySession::text("tIncomeCurTurn"), "0");
  EXPECT_EQ(DaySession::text("tCustomersServed"), "0");
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(DaySession::text("tIngredientEarned" + std::to_string(i)), i == 5 ? "(+1)" : "(+0)");
  return testing::AssertionSuccess();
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
    ASSERT_TRUE(summaryFor(s, c.money, w));
    const float h = w->gaugeMask->size.y;
    // The goal heights follow the money goals: the fill is the money's share of the third.
    EXPECT_NEAR(h, w->goals[2] * c.money / g[2], 1e-2f) << c.band;
    EXPECT_FLOAT_EQ(w->gaugeMask->size.x, 100.0f);
  }

  const DaySummary* w = nullptr;
  // Above the third goal the last stretch divides by g2 + 500.
  const int halfway = g[2] + (g[2] + 500) / 2;
  ASSERT_TRUE(summaryFor(s, halfway, w));
  const float h = w->gaugeMask->size.y;
  EXPECT_NEAR(h, w->goals[2] + w->goals[3] / 2, 1e-2f);
  EXPECT_LT(h, w->gaugeBG->size.y);
  // Far above, it stops at the top of the gauge.
  ASSERT_TRUE(summaryFor(s, 20 * g[2], w));
  EXPECT_FLOAT_EQ(w->gaugeMask->size.y, w->gaugeBG->size.y);
}

TEST(GaugeWindow, EachFlagNamesItsTierAndTheReachedOnesAreMarked) {
  const auto g = tuning::moneyGoals;
  DaySession s;
  const struct {
    int money;
    int reached;
  } cases[] = {{g[0] - 1, 0}, {g[0], 1}, {g[1] + 5, 2}, {g[2], 3}};
  const char* tiers[] = {"一层蛋糕", "两层蛋糕", "三层蛋糕"};
  for (const auto& c : cases) {
    const DaySummary* w = nullptr;
    ASSERT_TRUE(summaryFor(s, c.money, w));
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("money " + std::to_string(c.money) + ", goal " + std::to_string(i));
      EXPECT_EQ(DaySession::text("tMoneyGoals" + std::to_string(i)), std::to_string(g[i]));
      EXPECT_EQ(DaySession::text("tGoalTiers" + std::to_string(i)), tiers[i]);
      EXPECT_EQ(DaySession::any("goalMark" + std::to_string(i))->activeInHierarchy(),
                i < c.reached);
      EXPECT_EQ(w->goalTierLabels[i]->color, i < c.reached ? w->reachedColour : w->aheadColour);
    }
  }
}

TEST(GaugeWindow, TheHintCountsToTheNextGoalAndTheLastDaySpeaksOfTheFestival) {
  const auto g = tuning::moneyGoals;
  DaySession s;
  const DaySummary* w = nullptr;
  // An abandoned day records nothing: the hint counts from the money saved.
  ASSERT_TRUE(summaryFor(s, g[0] + 10, w));
  EXPECT_EQ(DaySession::text("tGoalHint"),
            "再赚 " + std::to_string(g[1] - g[0] - 10) + " 就能达成下一个目标！");
  ASSERT_TRUE(summaryFor(s, g[2], w));
  EXPECT_EQ(DaySession::text("tGoalHint"), "三个目标全部达成，蛋糕节就等你啦！");

  // The last day, played to its end: no day is left, so no next goal either.
  const struct {
    int money;
    const char* hint;
  } lastDays[] = {{g[1], "营业全部结束！带着 2 层蛋糕去蛋糕节吧！"},
                  {0, "营业全部结束，蛋糕节到啦！一起去看看吧！"}};
  for (const auto& c : lastDays) {
    s.load(R"({"levelNum":10,"isNewGame":false,"haveReadTutorial":true})",
           R"({"stamina":[6,6,6,6,6,6]})",
           R"({"money":)" + std::to_string(c.money) + R"(,"ingredients":[0,0,0,0,0,0]})");
    ASSERT_TRUE(s.continueToAssignment());
    ASSERT_TRUE(s.startDay());
    ASSERT_TRUE(s.run("tap bComplete\nwait-for wSummary 5\nwait 0.1"));
    EXPECT_EQ(DaySession::text("tGoalHint"), c.hint);
  }
}

}  // namespace
