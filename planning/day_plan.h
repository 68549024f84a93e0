#pragma once
// The work plan the café last opened with, so the next day can repeat it in one tap. It lives
// in a small file of its own beside the save files ("/plan.json"), which keep their format:
//   {"day": 4, "slots": [0, 1, 2, 3, 4, 5]}   the day counter, then who took each slot.
#include <array>
#include <optional>
#include <string>

#include "state/enums.h"

namespace engine {
class Storage;
}

struct DayPlan {
  int day = 0;                       // the day counter the plan opened
  std::array<Character, 6> slots{};  // slot order; each character once
};

constexpr const char* kDayPlanFile = "/plan.json";

// The plan in the file; none when there is none, or it is damaged (any friend missing or
// twice, a day that is not a whole number of 0 up to the largest int), which is logged and
// kept aside as plan.json.bad.
std::optional<DayPlan> readDayPlan(engine::Storage& storage);
// Writes the plan atomically; false when it could not be written (the game goes on: the plan
// is only a help).
bool writeDayPlan(engine::Storage& storage, const DayPlan& plan);

// The plan as JSON text, and back; exposed for the tests.
std::string dayPlanText(const DayPlan& plan);
std::optional<DayPlan> parseDayPlan(const std::string& text);

// Whether a plan made on day `planDay` is yesterday's for day counter `progress`: made the day
// before, or made for this same day and left before its end.
constexpr bool isYesterdaysPlan(int planDay, int progress) {
  return planDay == progress - 1 || planDay == progress;
}
