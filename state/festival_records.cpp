/*
 * Converts the festival records to one line of JSON and back. Writing builds ordered objects and
 * leaves out a best day that is not set. Reading goes through small checked readers that throw
 * Damaged at the first bad member; fromJson catches it and returns an empty result with the
 * message, so a half-filled record never gets out.
 */
#include "state/festival_records.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace recordsfile {

namespace {

using Json = nlohmann::ordered_json;

// A member that is not what it must be: the whole file is damaged.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The reference points into `object`, so the parsed document must outlive it.
const Json& member(const Json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end()) throw Damaged(std::string(name) + " is missing");
  return *it;
}

// Compares as long long before narrowing, so 3000000000 is refused instead of being cut down to
// fit an int.
int count(const Json& object, const char* name, int lowest = 0,
          int highest = std::numeric_limits<int>::max()) {
  const Json& v = member(object, name);
  if (!v.is_number_integer() || v.get<long long>() < lowest || v.get<long long>() > highest)
    throw Damaged(std::string(name) + " is not a whole number from " + std::to_string(lowest));
  return v.get<int>();
}

// YYYY-MM-DD, or empty where the system could not tell the date.
std::string date(const Json& object, const char* name) {
  const Json& v = member(object, name);
  // Tests only length and characters. is_string must come first: get<std::string> on another type
  // throws the library's own error, which the handler for Damaged would not catch.
  const bool shaped =
      v.is_string() &&
      (v.get<std::string>().empty() ||
       (v.get<std::string>().size() == 10 &&
        v.get<std::string>().find_first_not_of("0123456789-") == std::string::npos));
  if (!shaped) throw Damaged(std::string(name) + " is not a date");
  return v.get<std::string>();
}

template <std::size_t N>
std::array<int, N> counts(const Json& object, const char* name, int lowest) {
  const Json& v = member(object, name);
  // The length must match exactly; a list that is too short or too long is refused, not padded or
  // cut.
  if (!v.is_array() || v.size() != N)
    throw Damaged(std::string(name) + " does not hold " + std::to_string(N) + " numbers");
  std::array<int, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    if (!v[i].is_number_integer() || v[i].get<long long>() < lowest ||
        v[i].get<long long>() > std::numeric_limits<int>::max())
      throw Damaged(std::string(name) + " holds a number out of range");
    out[i] = v[i].get<int>();
  }
  return out;
}

const Json& object(const Json& parent, const char* name) {
  const Json& v = member(parent, name);
  if (!v.is_object()) throw Damaged(std::string(name) + " is not an object");
  return v;
}

Json dayJson(const DayFigures& d) {
  return {{"day", d.day}, {"income", d.income}, {"served", d.served}, {"date", d.date}};
}

DayFigures dayFrom(const Json& v) {
  // Filled by position, so the order here must follow the fields of DayFigures.
  return {count(v, "day", 1), count(v, "income"), count(v, "served"), date(v, "date")};
}

Json festivalJson(const FestivalRecord& f) {
  return {{"date", f.date},
          {"money", f.money},
          {"tiers", f.tiers},
          {"goals", f.goals},
          {"ingredients", f.ingredients},
          {"served", f.served},
          {"bestDay", dayJson(f.bestDay)}};
}

FestivalRecord festivalFrom(const Json& v) {
  if (!v.is_object()) throw Damaged("a festival is not an object");
  FestivalRecord f;
  f.date = date(v, "date");
  f.money = count(v, "money");
  f.tiers = count(v, "tiers", 0, 3);
  f.goals = counts<3>(v, "goals", 1);
  // Strictly ascending: 800, 1400, 1900 passes, while 800, 800, 1900 is refused.
  if (f.goals[0] >= f.goals[1] || f.goals[1] >= f.goals[2]) throw Damaged("goals do not ascend");
  f.ingredients = counts<kIngredientCount>(v, "ingredients", 0);
  f.served = count(v, "served");
  f.bestDay = dayFrom(object(v, "bestDay"));
  return f;
}

}  // namespace

std::string toJson(const FestivalRecords& r) {
  Json out = Json::object();
  if (r.bestDay) out["bestDay"] = dayJson(*r.bestDay);
  Json campaign = {{"day", r.campaign.day}, {"served", r.campaign.served}};
  if (r.campaign.bestDay) campaign["bestDay"] = dayJson(*r.campaign.bestDay);
  out["campaign"] = campaign;
  Json festivals = Json::array();
  for (const FestivalRecord& f : r.festivals) festivals.push_back(festivalJson(f));
  out["festivals"] = festivals;
  return out.dump() + "\n";
}

std::optional<FestivalRecords> fromJson(const std::string& text, std::string* problem) {
  // With exceptions off, broken text yields a discarded value, which is tested inside the try so
  // that it fails the same way as a bad member.
  const Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  try {
    if (j.is_discarded()) throw Damaged("not valid JSON");
    if (!j.is_object()) throw Damaged("not a JSON object");
    FestivalRecords r;
    // A best day may be absent, which leaves the optional empty, but one that is present must be
    // sound. The campaign object and the festivals list are required.
    if (j.contains("bestDay")) r.bestDay = dayFrom(object(j, "bestDay"));
    const Json& campaign = object(j, "campaign");
    r.campaign.day = count(campaign, "day");
    r.campaign.served = count(campaign, "served");
    if (campaign.contains("bestDay")) r.campaign.bestDay = dayFrom(object(campaign, "bestDay"));
    const Json& festivals = member(j, "festivals");
    if (!festivals.is_array()) throw Damaged("festivals is not a list");
    for (const Json& f : festivals) r.festivals.push_back(festivalFrom(f));
    // Cleared on success, so a string the caller reuses does not keep an older message.
    if (problem) problem->clear();
    return r;
  } catch (const Damaged& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
}

}  // namespace recordsfile
