/*
 * Compares money with the three goals, counting a goal as reached at equality in both
 * nextMoneyGoal and goalReached, so the next goal and the tier count agree.
 */
#include "rules/goal_rules.h"

#include "state/texts.h"

std::optional<int> nextMoneyGoal(int money, std::span<const int, 3> goals) {
  for (int goal : goals)
    if (money < goal) return goal;
  return std::nullopt;
}

bool goalReached(int money, std::span<const int, 3> goals, int goal) {
  return money >= goals[goal];
}

std::string nextGoalText(int money, std::span<const int, 3> goals) {
  const std::optional<int> next = nextMoneyGoal(money, goals);
  return next ? std::to_string(*next) : texts::get("goal.allDone");
}

int cakeTiers(int money, std::span<const int, 3> goals) {
  int tiers = 0;
  // A true result adds 1: with goals 100, 200 and 300, money of 200 gives 2 tiers.
  for (int goal = 0; goal < 3; ++goal) tiers += goalReached(money, goals, goal);
  return tiers;
}
