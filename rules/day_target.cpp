/*
 * Works out how many pairs a shop day has to serve to reach the next money goal in time, and
 * compares a finished day with that. judgeDay runs dayTarget twice, on the money before the day
 * and on the money after it, so both views rest on the same terms. The game state is only read.
 */
#include "rules/day_target.h"

#include <cmath>

#include "engine/saturating.h"
#include "rules/goal_rules.h"

int mostPairsInADay() {
  const auto& d = tuning::timeDigit;
  // The countdown ends one second after it shows 00:00.
  const float daySeconds = static_cast<float>(d[1] * 60 + d[2] * 10 + d[3] + 1);
  // A dish needs this many one-second steps at the least.
  const float cookSeconds = std::round(1.0f / tuning::cookSpeed);
  const float lastArrival = daySeconds - cookSeconds - tuning::totalTimeCustomerEat;
  if (lastArrival < tuning::firstArrival) return 0;
  // The 1 counts the pair at firstArrival itself: 25 seconds of room with a period of 10 gives 2 +
  // 1 = 3 arrivals.
  return static_cast<int>((lastArrival - tuning::firstArrival) / tuning::arrivalPeriod) + 1;
}

DayTarget dayTarget(int money, int day, const TargetTerms& terms) {
  DayTarget t;
  if (day > terms.lastDay) return t;
  t.daysLeft = terms.lastDay - day + 1;
  const std::optional<int> goal = nextMoneyGoal(money, terms.goals);
  t.tier = cakeTiers(money, terms.goals);
  if (!goal) {
    t.kind = DayTarget::Kind::allReached;
    return t;
  }
  const long long missing = static_cast<long long>(*goal) - money;
  const long long perDayPairs = static_cast<long long>(terms.earning) * t.daysLeft;
  // Rounds up, and needs earning above zero: 250 missing, 20 a pair and 3 days left give (250 +
  // 59) / 60 = 5 pairs a day.
  const long long pairs = (missing + perDayPairs - 1) / perDayPairs;
  if (pairs > terms.mostPairs) {
    t.kind = DayTarget::Kind::outOfReach;
    return t;
  }
  t.kind = DayTarget::Kind::onCourse;
  t.tier += 1;
  t.pairs = static_cast<int>(pairs);
  t.money = engine::saturatingMul(t.pairs, terms.earning);
  return t;
}

DayVerdict judgeDay(int moneyBefore, int day, int earned, const TargetTerms& terms) {
  DayVerdict v;
  v.target = dayTarget(moneyBefore, day, terms);
  v.earned = earned;
  const int after = engine::saturatingAdd(moneyBefore, earned);
  v.outlook = dayTarget(after, day + 1, terms);
  v.tierSecured =
      v.target.kind == DayTarget::Kind::onCourse && cakeTiers(after, terms.goals) >= v.target.tier;
  return v;
}

// Call it once the day is recorded, when money already includes earned and progress has moved on
// by one.
DayVerdict judgeRecordedDay(const GameState& state, int earned) {
  return judgeDay(state.money - earned, state.progress - 1, earned);
}
