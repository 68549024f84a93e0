/*
 * Checks the money goals at and just below each threshold, and the day on which the campaign ends.
 * The next goal, the reached flags and the cake's tier count are all asked about the same money,
 * so they cannot drift apart.
 */
#include "rules/goal_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

constexpr std::array<int, 3> kGoals{100, 250, 400};

TEST(GoalRules, TheNextGoalIsTheFirstStillAboveTheMoney) {
  // A goal equal to the money counts as reached.
  const struct {
    int money;
    std::optional<int> next;
    std::array<bool, 3> reached;
  } cases[] = {
      {0, 100, {false, false, false}},         {99, 100, {false, false, false}},
      {100, 250, {true, false, false}},        {249, 250, {true, false, false}},
      {250, 400, {true, true, false}},         {399, 400, {true, true, false}},
      {400, std::nullopt, {true, true, true}}, {5000, std::nullopt, {true, true, true}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nextMoneyGoal(c.money, kGoals), c.next) << c.money;
    // The cake has one tier for each goal reached: 250 meets the goals of 100 and 250, which makes
    // two.
    int reached = 0;
    for (int g = 0; g < 3; ++g) {
      EXPECT_EQ(goalReached(c.money, kGoals, g), c.reached[g]) << c.money;
      reached += c.reached[g];
    }
    EXPECT_EQ(cakeTiers(c.money, kGoals), reached) << c.money;
  }
  // Negative money reaches no goal and still gives zero tiers.
  EXPECT_EQ(cakeTiers(-10, kGoals), 0);
  EXPECT_EQ(nextGoalText(250, kGoals), "400");
  EXPECT_EQ(nextGoalText(400, kGoals), "已完成目标");
}

TEST(GoalRules, TheFestivalComesOnceTheTenthDayIsPlayed) {
  EXPECT_FALSE(campaignOver(1));
  EXPECT_FALSE(campaignOver(10));  // the last day is still to play
  EXPECT_TRUE(campaignOver(11));
}

}  // namespace
