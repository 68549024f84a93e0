// Renders the screens around a shop day for looking at: the intro, the assignment window with
// its panel open and with a plan and its stamina in sight, the next-day warning, the day
// summary with its goal gauge, the preparation screen and the ending. The pictures go to
// $CAKECAFE_SHOTS when set (docs/ is refreshed that way), else to the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/flow/day_session.h"

namespace fs = std::filesystem;

namespace {

fs::path shotDir() {
  if (const char* dir = std::getenv("CAKECAFE_SHOTS")) return dir;
  return fs::temp_directory_path();
}

void expectPicture(const fs::path& p) {
  ASSERT_TRUE(fs::exists(p)) << p;
  EXPECT_GT(fs::file_size(p), 100'000u) << p;  // a drawn screen, not an empty canvas
}

DaySession::Options rendered() {
  return {.debug = false, .backend = SessionBackend::headless};
}

TEST(ScreensScreenshot, IntroWithItsStoryTyped) {
  DaySession s(rendered());
  const fs::path intro = shotDir() / "intro.png";
  ASSERT_TRUE(
      s.run("wait-for bNewGame 5\ntap bNewGame\nwait-for IntroManager/bContinue 60\n"
            "wait 0.3\nscreenshot " +
            intro.string()));
  expectPicture(intro);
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
  const fs::path assign = shotDir() / "assign.png";
  ASSERT_TRUE(s.session().screenshot(assign.string()));
  expectPicture(assign);

  ASSERT_TRUE(
      s.run("tap bConfirm\ntap bPositions4\ntap bNeedAssign5\ntap bConfirm\n"
            "tap bPositions5\ntap bNeedAssign4\ntap bConfirm\ntap bStartGame\nwait 0.3"));
  ASSERT_TRUE(DaySession::shown("wConfirm"));
  const fs::path warning = shotDir() / "warning.png";
  ASSERT_TRUE(s.session().screenshot(warning.string()));
  expectPicture(warning);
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
  const fs::path plan = shotDir() / "assign_plan.png";
  ASSERT_TRUE(s.session().screenshot(plan.string()));
  expectPicture(plan);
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
  const fs::path summary = shotDir() / "summary.png";
  ASSERT_TRUE(s.session().screenshot(summary.string()));
  expectPicture(summary);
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
  const fs::path prepShot = shotDir() / "prep.png";
  ASSERT_TRUE(prep.session().screenshot(prepShot.string()));
  expectPicture(prepShot);
}

TEST(ScreensScreenshot, TheEnding) {
  // After the last day: the three-tier cake on the festival table.
  DaySession ending({.debug = true,
                     .backend = SessionBackend::headless,
                     .saved = SavedGame{.levelNum = 11,
                                        .money = 2000,
                                        .ingredients = {3, 3, 3, 3, 3, 3}}});
  ASSERT_TRUE(ending.enterPrep());
  ASSERT_TRUE(ending.run("wait 1"));
  const fs::path endingShot = shotDir() / "ending.png";
  ASSERT_TRUE(ending.session().screenshot(endingShot.string()));
  expectPicture(endingShot);
}

}  // namespace
