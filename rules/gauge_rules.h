#pragma once
// Height of the summary gauge's fill for an amount of money, against the three money goals.
#include <span>

// `goals`: fill heights at the three goals and the extra height of the stretch above the
// third; `moneyGoals`: the three ascending thresholds; `layer`: how many goals are reached
// (0..3). Each band divides by its upper money value, as the day summary always has.
float gaugeFillHeight(std::span<const float, 4> goals, std::span<const int, 3> moneyGoals,
                      int money, int layer);
