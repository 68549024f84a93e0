#pragma once
// The money goals as the player reads them: the next goal still ahead, and the cake tier each
// goal gives. Every screen that names a goal asks here.
#include <optional>
#include <span>
#include <string>

#include "state/tuning.h"

// The first goal still above `money` (a goal equal to the money counts as reached); none
// once all are reached. `goals` ascend.
std::optional<int> nextMoneyGoal(int money, std::span<const int, 3> goals);

// Whether goal `goal` (0..2) is reached with `money`.
bool goalReached(int money, std::span<const int, 3> goals, int goal);
// The festival cake's tiers for `money`: the number of goals reached, 0..3.
int cakeTiers(int money, std::span<const int, 3> goals);

// The next goal as a label shows it: its money, or "已完成目标" once all are reached.
std::string nextGoalText(int money, std::span<const int, 3> goals);

// Once the last shop day is played (the day counter past it) the festival comes.
constexpr bool campaignOver(int progress) {
  return progress > tuning::lastDay;
}
