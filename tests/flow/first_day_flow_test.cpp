// A whole first day through the real scenes, as a player plays it: New game, the intro, the
// tutorial, the work assignment, one customer led to a table, served and counted, the day
// ended with the debug button and its summary; then the game started again on those files.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "planning/day_summary.h"
#include "shopday/day_controller.h"
#include "shopday/waiter.h"
#include "state/game_state.h"
#include "tests/core_parts.h"
#include "tests/flow/day_session.h"

namespace {

const char* kNewGameToTutorial =
    "wait-for bNewGame 5\ntap bNewGame\nwait-for IntroManager/bSkip 10\ntap IntroManager/bSkip\n"
    "wait-for Tutorial/bClose 10\n";

// me and ora wait, pem cooks, tuv and nisa rest, kado explores (slot order).
constexpr std::array<int, 6> kCrew{0, 1, 2, 3, 4, 5};

// Waiter 1 takes the first pair of the line to table 1, fetches the cake once it is cooked and
// serves it; the pair eats and the customer counts.
const char* kServeOneCustomer =
    "key 1\nwait 6\ntap waitLine\nwait-text waiterTabsFull0/tWaiterStatus 领位中 15\ntap table0\n"
    "wait-text waiterTabsFull0/tWaiterStatus 空闲中 15\nwait 21\ntap kitchen\n"
    "wait-text waiterTabsFull0/tWaiterStatus 送餐中 15\ntap table0\n"
    "wait-text customerNum 1 30\n";

TEST(FirstDayFlow, TutorialOpensOnTheFirstDayAndTheDayWaitsForIt) {
  DaySession s;
  ASSERT_TRUE(s.run(kNewGameToTutorial));
  s.seconds(2.0);
  EXPECT_FALSE(DaySession::shown("wInitWnd")) << "the assignment waits for the tutorial";
  EXPECT_EQ(s.read("/progress.json"),
            R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":false})");

  ASSERT_TRUE(s.run("tap Tutorial/bClose\nwait-for wInitWnd 5"));
  EXPECT_EQ(s.read("/progress.json"), R"({"levelNum":1,"isNewGame":true,"haveReadTutorial":true})");
}

TEST(FirstDayFlow, TutorialNeverOpensAgainOnceClosedOnADayEvenAfterARestart) {
  DaySession s;
  ASSERT_TRUE(s.run(std::string(kNewGameToTutorial) + "tap Tutorial/bClose\nwait-for wInitWnd 5"));

  // The day was left unfinished, so the game is still new: New game again, intro, no tutorial.
  s.restart();
  ASSERT_TRUE(
      s.run("wait-for bNewGame 5\ntap bNewGame\nwait-for IntroManager/bSkip 10\n"
            "tap IntroManager/bSkip\nwait-for wInitWnd 10"));
  EXPECT_FALSE(DaySession::any("Tutorial"));
}

TEST(FirstDayFlow, TutorialClosedOnTheMainMenuStillOpensOnTheFirstDay) {
  DaySession s;
  ASSERT_TRUE(
      s.run("wait-for bTutorial 5\ntap bTutorial\nwait-for Tutorial/bClose 5\n"
            "tap Tutorial/bClose\nwait 0.2"));
  ASSERT_TRUE(s.run(kNewGameToTutorial));
}

TEST(FirstDayFlow, AWholeDayFromNewGameToTheSummaryAndTheFilesItLeaves) {
  DaySession s;
  ASSERT_TRUE(s.run(std::string(kNewGameToTutorial) + "tap Tutorial/bClose\nwait-for wInitWnd 5"));
  ASSERT_TRUE(s.assign(kCrew));
  ASSERT_TRUE(s.run("tap bStartGame\nwait 0.1"));
  EXPECT_FALSE(DaySession::shown("wInitWnd"));
  ASSERT_TRUE(s.level().levelStarted);
  EXPECT_EQ(DaySession::text("waiterTabs0/tWaiterNameTag"), "莓莓");
  EXPECT_EQ(DaySession::text("waiterTabs1/tWaiterNameTag"), "小橘");
  EXPECT_EQ(DaySession::text("customerNum"), "0");
  EXPECT_EQ(DaySession::text("tCurTurnMoney"), "0");

  ASSERT_TRUE(s.run(kServeOneCustomer));
  EXPECT_EQ(DaySession::text("tCurTurnMoney"), "10");
  EXPECT_EQ(s.level().numOfCustomersServed, 1);

  ASSERT_TRUE(s.run("tap bComplete\nwait-for wSummary 5\nwait 0.1"));
  EXPECT_EQ(DaySession::text("tIncomeCurTurn"), "10");
  EXPECT_EQ(DaySession::text("tIncomeTotal"), "10");
  EXPECT_EQ(DaySession::text("tCustomersServed"), "1");
  // kado explored: cream (ingredient 5) gains one, the rest nothing.
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(DaySession::text("tIngredientEarned" + n), i == 5 ? "(+1)" : "(+0)") << i;
    EXPECT_EQ(DaySession::text("tIngredientTotal" + n), i == 5 ? "1" : "0") << i;
  }
  const auto& goals = theState().moneyGoals;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(DaySession::text("tMoneyGoals" + std::to_string(i)), std::to_string(goals[i]));
  // The goal heights follow the money goals, so the fill is the money's share of the third.
  const DaySummary& summary = *engine::findObjectOfType<DaySummary>();
  EXPECT_NEAR(summary.gaugeMask->size.y, summary.goals[2] * 10.0f / goals[2], 1e-3f);

  EXPECT_EQ(s.read("/chars.json"), R"({"stamina":[4,4,3,6,6,6]})");
  EXPECT_EQ(s.read("/inventory.json"), R"({"money":10,"ingredients":[0,0,0,0,0,1]})");
  EXPECT_EQ(s.read("/progress.json"),
            R"({"levelNum":2,"isNewGame":false,"haveReadTutorial":true})");

  // Continue asks for the preparation screen.
  ASSERT_TRUE(s.run("tap wSummary/bContinue\nwait 0.1"));
  EXPECT_EQ(engine::activeScene(), 2);

  // Started again, the game continues on day 2: no intro, no tutorial, yesterday's results.
  s.restart();
  ASSERT_TRUE(s.run("wait-for bContinue 5\ntap bContinue\nwait-for wInitWnd 10\nwait 0.1"));
  EXPECT_FALSE(DaySession::any("IntroManager")->activeSelf());
  EXPECT_FALSE(DaySession::any("Tutorial"));
  EXPECT_EQ(DaySession::text("tTotalIncome"), "10");
  EXPECT_EQ(DaySession::text("tIngredientNum5"), "1");
  EXPECT_EQ(DaySession::text("tFriendStamina0"), "体力 4");
  EXPECT_EQ(DaySession::text("tFriendStamina2"), "体力 3");
  EXPECT_FALSE(DaySession::any("bStartGame")->get<engine::Button>()->interactable())
      << "every day starts unassigned";
}

}  // namespace
