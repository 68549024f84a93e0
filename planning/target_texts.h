#pragma once
// The words of today's target: the line before the day, and what a finished day's result means
// for the cake.
#include <optional>
#include <string>

#include "rules/day_target.h"

namespace targettexts {

// "两层蛋糕", "2-tier cake" for 1..3 tiers.
std::string cakeName(int tiers);
// The line before the day: the target and the cake it keeps on course, the last day's, a kind
// word when no further tier can be reached (naming the cake still in reach), or that every
// tier is held. Empty once no day is left.
std::string beforeTheDay(const DayTarget& target);
// What a recorded day's result means for the cake: for a day that had a target, on course,
// what the days left now need, the tier secured or a kind word when the next is out of reach;
// for one without, the kind word while no further tier is in reach. None otherwise, and after
// the last day (the festival speaks then).
std::optional<std::string> afterTheDay(const DayVerdict& verdict);

}  // namespace targettexts
