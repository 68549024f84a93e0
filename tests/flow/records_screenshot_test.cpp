// Renders today's target and the album for looking at: the target on the work assignment and
// under the HUD's money, the summary ticking it on a day that beat the best day, and the album.
#include <gtest/gtest.h>

#include "tests/flow/day_session.h"
#include "tests/screenshots.h"

namespace {

// Day 4 with 420 saved: the day's target is 60, the best day so far 40.
void dayFour(DaySession& s) {
  s.write("/records.json", R"({"bestDay":{"day":2,"income":40,"served":4,"date":"2027-01-01"},)"
                           R"("campaign":{"day":3,"served":9},"festivals":[]})");
  s.load(R"({"levelNum":4,"isNewGame":false,"haveReadTutorial":true})",
         R"({"stamina":[6,5,6,4,3,6]})", R"({"money":420,"ingredients":[2,1,0,3,1,2]})");
}

TEST(RecordsScreenshot, TheTargetOnTheAssignmentAndTheHud) {
  DaySession s({.debug = false, .backend = SessionBackend::headless});
  dayFour(s);
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.run("wait 0.3"));
  ASSERT_TRUE(shoot(s, "target_assign.png"));
  ASSERT_TRUE(s.startDay({0, 2, 5, 3, 4, 1}));
  ASSERT_TRUE(s.run("wait 2"));
  ASSERT_TRUE(DaySession::shown("dayTargetTag"));
  ASSERT_TRUE(shoot(s, "target_hud.png"));
}

TEST(RecordsScreenshot, TheSummaryTicksTheTarget) {
  DaySession s({.debug = true, .backend = SessionBackend::headless});
  dayFour(s);
  ASSERT_TRUE(s.continueToAssignment());
  ASSERT_TRUE(s.startDay({0, 2, 5, 3, 4, 1}));
  std::string play = "wait 0.5\n";
  for (int i = 0; i < 7; ++i) play += "tap bAddCustomer\n";
  ASSERT_TRUE(s.run(play + "wait 1\ntap bComplete\nwait-for wSummary 5\nwait 0.3"));
  ASSERT_TRUE(DaySession::shown("summaryTargetTick"));
  ASSERT_TRUE(DaySession::shown("bestDaySticker"));
  ASSERT_TRUE(shoot(s, "summary_target.png"));
}

TEST(RecordsScreenshot, TheAlbum) {
  DaySession s({.debug = false, .backend = SessionBackend::headless});
  s.write("/records.json",
          R"({"bestDay":{"day":7,"income":260,"served":26,"date":"2027-01-02"},)"
          R"("campaign":{"day":0,"served":0},"festivals":[)"
          R"({"date":"2026-12-28","money":1450,"tiers":2,"goals":[800,1400,1900],)"
          R"("ingredients":[1,2,1,1,2,0],"served":145,)"
          R"("bestDay":{"day":9,"income":190,"served":19,"date":"2026-12-28"}},)"
          R"({"date":"2027-01-02","money":2310,"tiers":3,"goals":[800,1400,1900],)"
          R"("ingredients":[3,2,2,1,3,2],"served":231,)"
          R"("bestDay":{"day":7,"income":260,"served":26,"date":"2027-01-02"}}]})");
  s.restart();
  ASSERT_TRUE(s.run("wait-for bAlbum 5\nwait 0.3"));
  ASSERT_TRUE(shoot(s, "menu_album.png"));
  ASSERT_TRUE(s.run("tap bAlbum\nwait-for bPlayEnding 5\nwait 0.5"));
  ASSERT_TRUE(shoot(s, "album.png"));
}

}  // namespace
