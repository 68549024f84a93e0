// From a played shop day's summary to the preparation scene, as a player gets there: after
// day 9 the ordinary preparation screen, after the last day the ending; Continue of the
// preparation screen opens the next day's work assignment.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/engine.h"
#include "flow/day_session.h"
#include "planning/prep_texts.h"
#include "state/game_state.h"
#include "tests/core_parts.h"

namespace {

// A game in progress on day `levelNum` with a full crew and `money` saved.
void loadGame(DaySession& s, int levelNum, int money) {
  s.load("{\"levelNum\":" + std::to_string(levelNum) +
             ",\"isNewGame\":false,\"haveReadTutorial\":true}",
         R"({"stamina":[6,6,6,6,6,6]})",
         "{\"money\":" + std::to_string(money) + ",\"ingredients\":[1,2,0,3,1,2]}");
}

// Plays the day with nobody served and goes through the summary's Continue.
[[nodiscard]] testing::AssertionResult playDayToPrep(DaySession& s) {
  if (auto r = s.continueToAssignment(); !r) return r;
  if (auto r = s.startDay(); !r) return r;
  return s.run("wait-for wSummary 200\ntap wSummary/bContinue\nwait-for bBackToMain 5\nwait 0.1");
}

TEST(EndingFlow, TheLastDaysSummaryLeadsToTheEnding) {
  DaySession s;
  loadGame(s, 10, 2000);
  ASSERT_TRUE(playDayToPrep(s));
  EXPECT_EQ(engine::activeScene(), 2);
  EXPECT_EQ(DaySession::text("caption"), preptexts::endingCaption(3));
  EXPECT_TRUE(DaySession::shown("tableImage"));
  EXPECT_TRUE(DaySession::shown("particles"));
  EXPECT_FALSE(DaySession::shown("bContinue"));
  EXPECT_FALSE(DaySession::shown("charPanel"));
}

TEST(EndingFlow, AnEarlierDayLeadsToThePreparationScreenAndOnToTheNextDay) {
  DaySession s;
  loadGame(s, 9, 0);
  ASSERT_TRUE(playDayToPrep(s));
  EXPECT_EQ(DaySession::text("tDate"), "第 9 天");
  EXPECT_FALSE(DaySession::shown("endingTextFrame"));
  EXPECT_TRUE(DaySession::shown("noCake"));
  // The day's work shows in the stamina: waiters -2, the chef -3, resting and exploring
  // stay at the maximum; the explorer kado brought one cream.
  const char* stamina[] = {"4/6", "4/6", "3/6", "6/6", "6/6", "6/6"};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(DaySession::text("tStamina" + std::to_string(c)), stamina[c]) << c;
  EXPECT_EQ(DaySession::text("tIngredient5"), "3");
  ASSERT_TRUE(s.run("tap bContinue\nwait-for wInitWnd 10\nwait 0.1"));
  EXPECT_EQ(engine::activeScene(), 1);

  // The next day starts unassigned in the same run, whatever yesterday's crew was: one friend
  // placed does not enable Start.
  ASSERT_TRUE(s.run("tap bPositions3\ntap bNeedAssign0\ntap bConfirm"));
  EXPECT_FALSE(DaySession::any("bStartGame")->get<engine::Button>()->interactable());
  const std::array<WorkPosition, 6> positions{WorkPosition::rest, WorkPosition::none,
                                              WorkPosition::none, WorkPosition::none,
                                              WorkPosition::none, WorkPosition::none};
  EXPECT_EQ(theState().positions, positions);
}

}  // namespace
