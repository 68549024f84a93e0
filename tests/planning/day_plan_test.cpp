#include "planning/day_plan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DayPlan, TheFileReadsBackWhatWasWritten) {
  const DayPlan plan{4,
                     {Character::nisa, Character::ora, Character::kado, Character::me,
                      Character::tuv, Character::pem}};
  const std::string text = dayPlanText(plan);
  EXPECT_EQ(text, R"({"day":4,"slots":[4,1,5,0,3,2]})");
  const auto back = parseDayPlan(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->day, 4);
  EXPECT_EQ(back->slots, plan.slots);
}

TEST(DayPlan, ADamagedFileIsNoPlan) {
  const char* damaged[] = {
      "",
      "not json",
      "[0,1,2,3,4,5]",
      R"({"slots":[0,1,2,3,4,5]})",            // no day
      R"({"day":"4","slots":[0,1,2,3,4,5]})",  // the day not a number
      R"({"day":4,"slots":[0,1,2,3,4]})",      // five slots
      R"({"day":4,"slots":[0,1,2,3,4,4]})",    // a friend twice, one missing
      R"({"day":4,"slots":[0,1,2,3,4,6]})",    // nobody in a slot
      R"({"day":4,"slots":[0,1,2,3,4,-1]})",
      R"({"day":4,"slots":[0,1,2,3,4,"5"]})",
      R"({"day":4,"slots":{"0":0}})",
      R"({"day":4294967299,"slots":[0,1,2,3,4,5]})",  // beyond an int: would wrap to day 3
      R"({"day":-1,"slots":[0,1,2,3,4,5]})",
      R"({"day":4,"slots":[0,1,2,3,4,4294967301]})",  // would wrap to 5
  };
  for (const char* text : damaged) EXPECT_FALSE(parseDayPlan(text)) << text;
}

TEST(DayPlan, OnlyYesterdaysPlanOrTodaysLeftEarlyIsOffered) {
  EXPECT_TRUE(isYesterdaysPlan(4, 5));
  EXPECT_TRUE(isYesterdaysPlan(5, 5));  // the day was left before its end and begins again
  EXPECT_FALSE(isYesterdaysPlan(3, 5));
  EXPECT_FALSE(isYesterdaysPlan(9, 1));  // an old game's plan on a new game's first day
}

}  // namespace
