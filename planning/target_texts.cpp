/*
 * Turns a target or a day's verdict into one line in the current language. Both entry points
 * choose by the target's kind and share the cake names and the out-of-reach words.
 */
#include "planning/target_texts.h"

#include "state/texts.h"

namespace targettexts {

namespace {

using Kind = DayTarget::Kind;

// The kind words when no further tier can be reached: the cake still in reach, if any.
std::string outOfReach(int held) {
  // With no tier held there is no cake to name. Otherwise held 1 names tier 2 as the next, so held
  // must stay below 3.
  if (held == 0) return texts::get("target.noTier");
  return texts::format("target.outOfReach",
                       {{"next", cakeName(held + 1)}, {"cake", cakeName(held)}});
}

}  // namespace

std::string cakeName(int tiers) {
  return texts::get("summary.tier" + std::to_string(tiers));
}

std::string beforeTheDay(const DayTarget& t) {
  switch (t.kind) {
    case Kind::onCourse: {
      const std::string pairs = texts::count("target.pairs", t.pairs);
      if (t.daysLeft == 1)
        return texts::format("target.lastDay",
                             {{"money", t.money}, {"pairs", pairs}, {"cake", cakeName(t.tier)}});
      return texts::format(
          "target.onCourse",
          {{"money", t.money}, {"pairs", pairs}, {"days", t.daysLeft}, {"cake", cakeName(t.tier)}});
    }
    case Kind::outOfReach:
      return outOfReach(t.tier);
    case Kind::allReached:
      return texts::get("target.allReached");
    case Kind::over:
      break;
  }
  // Reached when no day is left; callers get an empty string.
  return {};
}

std::optional<std::string> afterTheDay(const DayVerdict& v) {
  const DayTarget& next = v.outlook;
  if (next.kind == Kind::over) return std::nullopt;
  // Without a target there is nothing to judge, so only the kind word can apply.
  if (v.target.kind != Kind::onCourse) {
    if (next.kind == Kind::outOfReach) return outOfReach(next.tier);
    return std::nullopt;
  }
  if (v.tierSecured) {
    switch (next.kind) {
      case Kind::onCourse:
        return texts::format("summary.securedNext", {{"cake", cakeName(v.target.tier)},
                                                     {"money", next.money},
                                                     {"next", cakeName(next.tier)}});
      case Kind::outOfReach:
        // The next cake is counted from the tier just secured: securing 1 names 2.
        return texts::format("summary.securedBeyond", {{"cake", cakeName(v.target.tier)},
                                                       {"next", cakeName(v.target.tier + 1)}});
      default:
        return texts::get("summary.allGoals");
    }
  }
  // The day secured no tier, so the cake named is the one already held.
  if (next.kind != Kind::onCourse) return outOfReach(next.tier);
  if (next.daysLeft == 1)
    return texts::format("summary.lastDayAhead",
                         {{"money", next.money}, {"cake", cakeName(next.tier)}});
  // Meeting the target changes only the wording; the figures come from the outlook for the days
  // left.
  return texts::format(
      v.met() ? "summary.onCourse" : "summary.behind",
      {{"money", next.money}, {"days", next.daysLeft}, {"cake", cakeName(next.tier)}});
}

}  // namespace targettexts
