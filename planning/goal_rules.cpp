/*
 * Compares money with the three goals, and a goal is reached as soon as the money equals it.
 */
#include "planning/goal_rules.h"

#include "state/texts.h"

std::optional<int> nextMoneyGoal(int money, std::span<const int, 3> goals) {
  // The first match is the nearest goal only because goals ascend: 200 against 100, 200, 300 gives
  // 300.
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
