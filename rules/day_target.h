#pragma once
// Today's target: what a shop day must earn to stay on course for the next cake tier in the
// days left, worked out from the money goals, and how a finished day stood against it. It only
// tells the player; the money and the rules stay as they are.
#include <span>

#include "state/game_state.h"
#include "state/tuning.h"

// The most pairs one shop day can serve: a pair must arrive, be cooked for and finish its meal
// before closing, and pairs arrive one per arrival period at the most. No player serves more,
// so a goal further off than this many pairs a day is out of reach.
int mostPairsInADay();

struct DayTarget {
  enum class Kind {
    onCourse,    // earning `money` today keeps the cake of `tier` tiers on course
    outOfReach,  // no further tier can be reached; `tier` is the best still in reach (held)
    allReached,  // every tier is the cake's already; `tier` is 3
    over,        // no shop day is left
  };
  Kind kind = Kind::over;
  int tier = 0;      // see Kind
  int money = 0;     // onCourse: what today must earn, in whole pairs' earnings
  int pairs = 0;     // onCourse: the pairs that earn it
  int daysLeft = 0;  // shop days left, today's included
};

// The rules the target is worked out with; the defaults are the tuning file's.
struct TargetTerms {
  std::span<const int, 3> goals = tuning::moneyGoals;
  int earning = tuning::oneCustomerEarning;  // money per pair served
  int mostPairs = mostPairsInADay();
  int lastDay = tuning::lastDay;
};

// The target of the shop day with day counter `day` (1 .. lastDay) for `money` held before it:
// the money still missing to the next goal shared evenly over the days left, rounded up to
// whole pairs.
DayTarget dayTarget(int money, int day, const TargetTerms& terms = {});

// A finished day against its target.
struct DayVerdict {
  DayTarget target;  // as it stood before the day
  int earned = 0;
  DayTarget outlook;  // the next day's, after the day's earnings (over after the last day)

  bool tierSecured = false;  // the day's money reached the goal of the tier aimed at

  bool met() const { return earned >= target.money; }
  int shortBy() const { return met() ? 0 : target.money - earned; }
};
DayVerdict judgeDay(int moneyBefore, int day, int earned, const TargetTerms& terms = {});
// The day just recorded in `state`: it began with the money less its earnings, a day counter
// before.
DayVerdict judgeRecordedDay(const GameState& state, int earned);
