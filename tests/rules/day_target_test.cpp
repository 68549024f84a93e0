#include "rules/day_target.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Kind = DayTarget::Kind;

// Small terms to reach every edge by hand: goals 100/250/400, 10 a pair, at most 5 pairs (50) a
// day, three shop days.
constexpr std::array<int, 3> kGoals{100, 250, 400};
const TargetTerms kTerms{kGoals, 10, 5, 3};

TEST(DayTarget, TheMissingMoneyIsSharedOverTheDaysLeftInWholePairs) {
  const struct {
    int money, day;
    Kind kind;
    int tier, target, daysLeft;
  } cases[] = {
      {0, 1, Kind::onCourse, 1, 40, 3},     // 100 over 3 days: 33.3, up to 4 pairs
      {90, 1, Kind::onCourse, 1, 10, 3},    // 10 missing: one pair
      {99, 3, Kind::onCourse, 1, 10, 1},    // the last day, 1 missing: still a whole pair
      {0, 2, Kind::onCourse, 1, 50, 2},     // exactly the most a day can earn
      {100, 1, Kind::onCourse, 2, 50, 3},   // a goal met counts: the next one is aimed at
      {149, 2, Kind::outOfReach, 1, 0, 2},  // 101 in two days of at most 50: the held tier
      {0, 3, Kind::outOfReach, 0, 0, 1},    // 100 on the last day: no tier in reach
      {250, 3, Kind::outOfReach, 2, 0, 1},  // the third tier out of reach, two held
      {400, 1, Kind::allReached, 3, 0, 3},  // every tier held
      {1000, 4, Kind::over, 0, 0, 0},       // no shop day is left
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("money " + std::to_string(c.money) + ", day " + std::to_string(c.day));
    const DayTarget t = dayTarget(c.money, c.day, kTerms);
    EXPECT_EQ(t.kind, c.kind);
    EXPECT_EQ(t.tier, c.tier);
    EXPECT_EQ(t.money, c.target);
    EXPECT_EQ(t.pairs, c.target / 10);
    EXPECT_EQ(t.daysLeft, c.daysLeft);
  }
}

TEST(DayTarget, AFinishedDayIsJudgedAgainstTheTargetItBeganWith) {
  const struct {
    int money, day, earned;
    bool met;
    int shortBy;
    bool secured;
    Kind outlook;
    int outlookTier, outlookTarget;
  } cases[] = {
      {0, 1, 40, true, 0, false, Kind::onCourse, 1, 30},    // on course: 60 over two days
      {0, 1, 30, false, 10, false, Kind::onCourse, 1, 40},  // behind: the days left need more
      {0, 2, 0, false, 50, false, Kind::outOfReach, 0, 0},  // missed out of reach
      {90, 1, 20, true, 0, true, Kind::outOfReach, 1, 0},   // secured, the next too far
      {90, 1, 60, true, 0, true, Kind::onCourse, 2, 50},    // secured, on to the next
      {99, 3, 10, true, 0, true, Kind::over, 0, 0},         // the last day
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("money " + std::to_string(c.money) + ", day " + std::to_string(c.day) +
                 ", earned " + std::to_string(c.earned));
    const DayVerdict v = judgeDay(c.money, c.day, c.earned, kTerms);
    EXPECT_EQ(v.met(), c.met);
    EXPECT_EQ(v.shortBy(), c.shortBy);
    EXPECT_EQ(v.tierSecured, c.secured);
    EXPECT_EQ(v.outlook.kind, c.outlook);
    EXPECT_EQ(v.outlook.tier, c.outlookTier);
    EXPECT_EQ(v.outlook.money, c.outlookTarget);
  }
}

TEST(DayTarget, NoDayServesMoreThanArriveInTimeToEat) {
  // Three minutes: the pairs that arrive (3 s, then every 5 s) at least a meal and a dish's
  // cooking before closing.
  EXPECT_EQ(mostPairsInADay(), 30);
  // A player can never beat the bound, so a goal further off is truly out of reach.
  EXPECT_EQ(dayTarget(0, tuning::lastDay).kind, Kind::outOfReach);
}

}  // namespace
