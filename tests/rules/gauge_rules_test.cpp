#include "rules/gauge_rules.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr std::array<float, 4> kGoals{20, 50, 80, 20};
constexpr std::array<int, 3> kMoneyGoals{100, 250, 400};

int layerOf(int money) {
  if (money < kMoneyGoals[0]) return 0;
  if (money < kMoneyGoals[1]) return 1;
  if (money < kMoneyGoals[2]) return 2;
  return 3;
}

TEST(GaugeRules, HeightsOfTheExampleValues) {
  struct Case {
    int money;
    float height;
  };
  const Case cases[] = {
      {0, 0},    {50, 10},  {100, 20},  // a goal reached starts the next band at its height
      {175, 35}, {250, 50}, {325, 65},  // 50 + 80 * 75 / 400
      {400, 80}, {850, 90},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(gaugeFillHeight(kGoals, kMoneyGoals, c.money, layerOf(c.money)), c.height)
        << "money " << c.money;
}

TEST(GaugeRules, ProportionalGoalsFillWithoutJumps) {
  // The example goals are 0.2 x the money goals: the fill is 0.2 x money up to the third goal.
  for (int money : {99, 100, 101, 249, 250, 251, 399})
    EXPECT_NEAR(gaugeFillHeight(kGoals, kMoneyGoals, money, layerOf(money)), 0.2f * money, 1e-3f)
        << "money " << money;
}

}  // namespace
