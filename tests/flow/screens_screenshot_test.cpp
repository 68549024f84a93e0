// Renders the screens around a shop day for looking at: the intro, the assignment window with
// its panel open and with a plan and its stamina in sight, the next-day warning, the day
// summary with its goal gauge, the preparation screen and the ending.
#include <gtest/gtest.h>

#include "tests/flow/day_session.h"
#include "tests/screenshots.h"

namespace {

DaySession::Options rendered() {
  return {.debug = false, .backend = SessionBackend::headless};
}

TEST(ScreensScreenshot, IntroWithItsStoryTyped) {
  DaySession s(rendered());
  ASSERT_TRUE(
      s.run("wait-for bNewGame 5\ntap bNewGame\nwait-for IntroManager/bContinue 60\nwait 0.3"));
  ASSERT_TRUE(shoot(s, "intro.png"));
}

TEST(ScreensScreenshot, AssignmentPanelAndTheNextDayWarning) {
  DaySession s(rendered());
  // Day 6 of a game: a tired crew, money past the first goal.
  s.load(R"({"levelNum":6,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[2,3,3,1,0,0]})", R"({"money":340,"ingredients":[2,1,0,3,1,2]})");
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(
      s.run("tap bPositions0\ntap bNeedAssign0\ntap bConfirm\n"
            "tap bPositions1\ntap bNeedAssign1\ntap bConfirm\n"
            "tap bPositions3\ntap bNeedAssign3\ntap bConfirm\n"
            "tap bPositions2\ntap bNeedAssign2\nwait 0.3"));
  ASSERT_TRUE(shoot(s, "assign.png"));

  ASSERT_TRUE(
      s.run("tap bConfirm\ntap bPositions4\ntap bNeedAssign5\ntap bConfirm\n"
            "tap bPositions5\ntap bNeedAssign4\ntap bConfirm\ntap bStartGame\nwait 0.3"));
  ASSERT_TRUE(DaySession::shown("wConfirm"));
  ASSERT_TRUE(shoot(s, "warning.png"));
}

TEST(ScreensScreenshot, AssignmentWithYesterdaysPlanAndTheStaminaInSight) {
  DaySession s(rendered());
  // Yesterday's plan on day 6: ora (1) can no longer wait tables, so the tap leaves her slot
  // open; tuv is dragged into it, and ora to the rest slot he left.
  s.write("/plan.json", R"({"day":5,"slots":[0,1,2,3,4,5]})");
  s.load(R"({"levelNum":6,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[4,1,5,3,6,2]})", R"({"money":1020,"ingredients":[2,1,0,3,1,2]})");
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.run("tap bYesterday\ndrag friend3 slot1\ndrag friend1 slot3\nwait 0.3"));
  ASSERT_TRUE(shoot(s, "assign_plan.png"));
}

TEST(ScreensScreenshot, SummaryOfADay) {
  DaySession s({.debug = true, .backend = SessionBackend::headless});
  s.load(R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[6,5,6,4,3,6]})", R"({"money":1380,"ingredients":[2,1,0,3,1,2]})");
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay({0, 2, 5, 3, 4, 1}));
  // Four customers served (added by the debug button), then the day ends.
  ASSERT_TRUE(
      s.run("tap bAddCustomer\ntap bAddCustomer\ntap bAddCustomer\ntap bAddCustomer\n"
            "wait 2\ntap bComplete\nwait-for wSummary 5\nwait 0.3"));
  ASSERT_TRUE(shoot(s, "summary.png"));
}

TEST(ScreensScreenshot, PreparationScreen) {
  // Day 7 done: a two-tier cake; ora, tired, says so and looks it.
  DaySession prep({.debug = true,
                   .backend = SessionBackend::headless,
                   .saved = SavedGame{.levelNum = 8,
                                      .money = 1500,
                                      .stamina = {5, 1, 6, 3, 4, 2},
                                      .ingredients = {3, 3, 1, 2, 2, 3}}});
  ASSERT_TRUE(prep.enterPrep());
  ASSERT_TRUE(prep.run("tap bChar1\nwait 0.3"));
  ASSERT_TRUE(shoot(prep, "prep.png"));
}

TEST(ScreensScreenshot, TheEnding) {
  // After the last day: the three-tier cake on the festival table.
  DaySession ending(
      {.debug = true,
       .backend = SessionBackend::headless,
       .saved = SavedGame{.levelNum = 11, .money = 2000, .ingredients = {3, 3, 3, 3, 3, 3}}});
  ASSERT_TRUE(ending.enterPrep());
  ASSERT_TRUE(ending.run("wait 1"));
  ASSERT_TRUE(shoot(ending, "ending.png"));
}

}  // namespace
