// Today's target through the real scenes: the work assignment names it and the HUD hangs it
// under the day's money, worked out from the money goals for the money and days left; the
// summary ticks a met target or names how much it was missed by and what that means for the
// cake, and says when the day beat the best day ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/flow/day_session.h"

namespace {

// A game on day `levelNum` with `money` saved and a rested crew.
void loadGame(DaySession& s, int levelNum, int money) {
  s.load("{\"levelNum\":" + std::to_string(levelNum) +
             ",\"isNewGame\":false,\"haveReadTutorial\":true}",
         R"({"stamina":[6,6,6,6,6,6]})",
         "{\"money\":" + std::to_string(money) + ",\"ingredients\":[0,0,0,0,0,0]}");
}

// The records with a best day ever of `income`, or none at all.
void bestDayBefore(DaySession& s, int income) {
  std::filesystem::remove(s.path("/records.json"));
  if (income > 0)
    s.write("/records.json", "{\"bestDay\":{\"day\":2,\"income\":" + std::to_string(income) +
                                 ",\"served\":" + std::to_string(income / 10) +
                                 ",\"date\":\"2027-01-01\"},\"campaign\":{\"day\":3,"
                                 "\"served\":30},\"festivals\":[]}");
}

TEST(DayTargetFlow, TheTargetIsWorkedOutForTheMoneyAndTheDaysLeft) {
  const struct {
    int levelNum, money;
    const char* line;
    const char* tag;  // under the HUD's money; none without a target
  } cases[] = {
      {1, 0, "今日目标：赚 80（8 对客人）。剩下的 10 天每天都赚这么多，就能做成一层蛋糕！",
       "目标 80"},
      {4, 420, "今日目标：赚 60（6 对客人）。剩下的 7 天每天都赚这么多，就能做成一层蛋糕！",
       "目标 60"},
      // A goal met counts as reached: the next tier is aimed at.
      {5, 800, "今日目标：赚 100（10 对客人）。剩下的 6 天每天都赚这么多，就能做成两层蛋糕！",
       "目标 100"},
      {10, 1200, "最后一天！今天赚到 200（20 对客人），就能做成两层蛋糕！", "目标 200"},
      // One short of the goal is still a whole pair.
      {10, 1899, "最后一天！今天赚到 10（1 对客人），就能做成三层蛋糕！", "目标 10"},
      // Out of reach: 500 in a day that serves 30 pairs at the most.
      {10, 1400, "三层蛋糕已经赶不上了，不过两层蛋糕稳稳到手！每位客人都算数哦。", nullptr},
      {9, 0, "这次连一层蛋糕也赶不上了。没关系，尽力招待客人，蛋糕节照样热闹！", nullptr},
      {3, 1900, "三层蛋糕已经到手！今天的每位客人都让蛋糕节更热闹。", nullptr},
  };
  DaySession s;
  for (const auto& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.levelNum) + ", money " + std::to_string(c.money));
    loadGame(s, c.levelNum, c.money);
    ASSERT_TRUE(s.continueToAssignment());
    EXPECT_EQ(DaySession::text("tDayTarget"), c.line);
    ASSERT_TRUE(s.startDay());
    EXPECT_EQ(DaySession::shown("dayTargetTag"), c.tag != nullptr);
    if (c.tag) {
      EXPECT_EQ(DaySession::text("tDayTargetTag"), c.tag);
      EXPECT_FALSE(DaySession::shown("dayTargetTick"));
    }
  }
}

TEST(DayTargetFlow, TheHudTicksTheTargetOnceTheDaysMoneyReachesIt) {
  DaySession s;
  loadGame(s, 4, 420);  // target 60
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.run("wait 0.2"));
  for (int pair = 1; pair <= 6; ++pair) {
    ASSERT_TRUE(s.run("tap bAddCustomer\nwait 0.05"));
    EXPECT_EQ(DaySession::shown("dayTargetTick"), pair == 6) << pair << " pairs";
  }
}

TEST(DayTargetFlow, TheSummaryTicksAMetTargetAndNamesAMissedOne) {
  const struct {
    int levelNum, money, served, bestBefore;
    const char* tag;
    bool tick;
    const char* hint;
    bool bestDay;
  } cases[] = {
      // Met: the days left still need 60 each (320 over six days, in whole pairs).
      {4, 420, 6, 40, "达成目标 60", true, "照这个进度，剩下 6 天每天赚 60，就能做成一层蛋糕！",
       true},
      {4, 420, 2, 40, "目标 60，差 40", false, "没关系！剩下 6 天每天赚 60，还能做成一层蛋糕。",
       false},
      // Met past the goal: the tier is secured and the next one aimed at.
      {4, 780, 3, 0, "达成目标 10", true, "一层蛋糕到手啦！接下来每天赚 100，就能做成两层蛋糕。",
       false},
      // Missed so that the next tier is out of reach: a kind word and the tier still held.
      {9, 900, 0, 0, "目标 250，差 250", false,
       "两层蛋糕已经赶不上了，不过一层蛋糕稳稳到手！每位客人都算数哦。", false},
      {9, 1200, 10, 0, "达成目标 100", true, "明天是最后一天：赚到 100 就能做成两层蛋糕！", false},
      // The last day: the festival speaks.
      {10, 1200, 0, 0, "目标 200，差 200", false, "营业全部结束！带着 1 层蛋糕去蛋糕节吧！", false},
  };
  DaySession s;
  for (const auto& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.levelNum) + ", money " + std::to_string(c.money) +
                 ", served " + std::to_string(c.served));
    bestDayBefore(s, c.bestBefore);
    loadGame(s, c.levelNum, c.money);
    ASSERT_TRUE(s.continueToAssignment());
    ASSERT_TRUE(s.startDay());
    std::string play = "wait 0.2\n";
    for (int i = 0; i < c.served; ++i) play += "tap bAddCustomer\n";
    ASSERT_TRUE(s.run(play + "tap bComplete\nwait-for wSummary 5\nwait 0.1"));
    EXPECT_EQ(DaySession::text("tSummaryTarget"), c.tag);
    EXPECT_TRUE(DaySession::shown("summaryTarget"));
    EXPECT_EQ(DaySession::shown("summaryTargetTick"), c.tick);
    EXPECT_EQ(DaySession::text("tGoalHint"), c.hint);
    EXPECT_EQ(DaySession::shown("bestDaySticker"), c.bestDay);
  }
}

TEST(DayTargetFlow, ADayLeftEarlyShowsNoTarget) {
  DaySession s;
  bestDayBefore(s, 0);
  loadGame(s, 4, 420);
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay());
  ASSERT_TRUE(s.run("tap bAddCustomer\ntap bFail\nwait-for wSummary 5\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("summaryTarget"));
  EXPECT_FALSE(DaySession::shown("bestDaySticker"));
  EXPECT_FALSE(s.exists("/records.json"));
}

}  // namespace
