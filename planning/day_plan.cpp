#include "planning/day_plan.h"

#include <nlohmann/json.hpp>

#include "engine/storage.h"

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
  if (day == j.end() || !day->is_number_integer() || slots == j.end() || !slots->is_array() ||
      slots->size() != 6)
    return std::nullopt;
  DayPlan plan;
  plan.day = day->get<int>();
  std::array<bool, kCharCount> seen{};
  for (int s = 0; s < 6; ++s) {
    const nlohmann::json& c = (*slots)[s];
    if (!c.is_number_integer()) return std::nullopt;
    const int k = c.get<int>();
    if (k < 0 || k >= kCharCount || seen[k]) return std::nullopt;
    seen[k] = true;
    plan.slots[s] = static_cast<Character>(k);
  }
  return plan;
}

std::optional<DayPlan> readDayPlan(const engine::Storage& storage) {
  const std::optional<std::string> text = storage.readText(kDayPlanFile);
  if (!text) return std::nullopt;
  return parseDayPlan(*text);
}

bool writeDayPlan(engine::Storage& storage, const DayPlan& plan) {
  return static_cast<bool>(storage.writeText(kDayPlanFile, dayPlanText(plan)));
}
