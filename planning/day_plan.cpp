#include "planning/day_plan.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage.h"

namespace {

// The whole number in `value` when it lies in low..high; read as a wider number first, so a
// value beyond an int is refused instead of wrapping round into the range.
std::optional<int> wholeNumberIn(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) return std::nullopt;
    return static_cast<int>(value.get<std::uint64_t>());
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto v = value.get<std::int64_t>();
  if (v < low || v > high) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

std::string dayPlanText(const DayPlan& plan) {
  nlohmann::json slots = nlohmann::json::array();
  for (Character c : plan.slots) slots.push_back(idx(c));
  return nlohmann::json{{"day", plan.day}, {"slots", slots}}.dump();
}

std::optional<DayPlan> parseDayPlan(const std::string& text) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto day = j.find("day");
  const auto slots = j.find("slots");
  if (day == j.end() || slots == j.end() || !slots->is_array() || slots->size() != 6)
    return std::nullopt;
  const auto dayNumber = wholeNumberIn(*day, 0, std::numeric_limits<int>::max());
  if (!dayNumber) return std::nullopt;
  DayPlan plan;
  plan.day = *dayNumber;
  std::array<bool, kCharCount> seen{};
  for (int s = 0; s < 6; ++s) {
    const auto who = wholeNumberIn((*slots)[s], 0, kCharCount - 1);
    if (!who || seen[*who]) return std::nullopt;
    const int k = *who;
    seen[k] = true;
    plan.slots[s] = static_cast<Character>(k);
  }
  return plan;
}

std::optional<DayPlan> readDayPlan(engine::Storage& storage) {
  if (!storage.exists(kDayPlanFile)) return std::nullopt;
  std::string problem = "not a plan";
  const std::optional<std::string> text = storage.readText(kDayPlanFile, &problem);
  std::optional<DayPlan> plan = text ? parseDayPlan(*text) : std::nullopt;
  if (plan) return plan;
  // Like a damaged save: logged and kept aside; the day is planned afresh.
  storage.keepAsideDamaged(kDayPlanFile, "plan file", problem, "no plan offered");
  return std::nullopt;
}

bool writeDayPlan(engine::Storage& storage, const DayPlan& plan) {
  return static_cast<bool>(storage.writeText(kDayPlanFile, dayPlanText(plan)));
}
