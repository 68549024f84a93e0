/*
 * Writes the four save records as compact JSON and reads them back member by member. Each reader
 * looks up one member, checks its type and range, and assigns only what passes, so a bad member
 * does not spoil the others and its field keeps what the caller put there. Complaints gather in a
 * Problems object, which each fromJson returns as one line, empty when nothing was wrong. Fill a
 * record with its defaults before reading into it.
 */
#include "state/record_format.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "state/enums.h"
#include "state/lenient_json.h"

namespace {

// Members keep their order; floats are single precision, so they print in the shortest
// text that reads back as the same float (0.5 -> 0.5, 0.1 -> 0.1).
using RecordJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                        std::int64_t, std::uint64_t, float>;

constexpr int kArrayLength = kCharCount;  // every saved array is indexed by Character or Ingredient

std::string dump(const RecordJson& object) {
  return object.dump();
}

// A field that holds no array is written as [], not as null.
RecordJson arrayOf(const RecordInts& values) {
  RecordJson array = RecordJson::array();
  if (values) {
    for (int v : *values) array.push_back(v);
  }
  return array;
}

// Collects what was wrong with one file's text, joined into one line.
class Problems {
 public:
  void add(const std::string& what) { text_ += (text_.empty() ? "" : "; ") + what; }
  // Moves the text out, so it is called once, after the last reader has run.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

// The parser stores non-negative whole numbers as unsigned, so these are compared as unsigned
// first; a huge one could turn negative if read as int64. 2147483647 fits, 2147483648 does not,
// and 3.0 is refused because it is stored as a float.
bool fitsInt(const RecordJson& value) {
  if (value.is_number_unsigned()) {
    return value.get<std::uint64_t>() <=
           static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  }
  if (!value.is_number_integer()) return false;
  const auto v = value.get<std::int64_t>();
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Parses the text as one JSON object; anything else leaves `object` null and says why.
RecordJson parseObject(std::string_view text, Problems& problems) {
  RecordJson object = parseLenientJson<RecordJson>(text);
  if (object.is_discarded()) {
    problems.add("not valid JSON");
    return nullptr;
  }
  if (!object.is_object()) {
    problems.add("not a JSON object");
    return nullptr;
  }
  return object;
}

const RecordJson* member(const RecordJson& object, const char* name, Problems& problems) {
  // After a failed parse the value is null and parseObject has already given the reason. Staying
  // silent here keeps every member from being reported as missing as well.
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  if (it == object.end()) {
    problems.add(std::string("member ") + name + " is missing");
    return nullptr;
  }
  return &*it;
}

// The inclusive range a saved number may take.
struct Range {
  int low, high;
  bool holds(int v) const { return v >= low && v <= high; }
  std::string text() const {
    // A range without an upper limit reads "0 or more"; {0, 11} reads "0..11".
    return high == std::numeric_limits<int>::max()
               ? std::to_string(low) + " or more"
               : std::to_string(low) + ".." + std::to_string(high);
  }
};

constexpr Range kZeroAndUp{0, std::numeric_limits<int>::max()};

// Leaves `field` untouched on any failure. With a range of 0..11, a levelNum of 15 adds "member
// levelNum is 15, not 0..11".
void readInt(const RecordJson& object, const char* name, Range range, int& field,
             Problems& problems) {
  const RecordJson* value = member(object, name, problems);
  if (!value) return;
  if (!fitsInt(*value)) {
    problems.add(std::string("member ") + name + " is not a 32-bit int");
    return;
  }
  // fitsInt has passed, so neither the 64-bit read nor the narrowing can change the value.
  const int v = static_cast<int>(value->get<std::int64_t>());
  if (!range.holds(v)) {
    problems.add(std::string("member ") + name + " is " + std::to_string(v) + ", not " +
                 range.text());
    return;
  }
  field = v;
}

void readBool(const RecordJson& object, const char* name, bool& field, Problems& problems) {
  const RecordJson* value = member(object, name, problems);
  if (!value) return;
  if (!value->is_boolean()) {
    problems.add(std::string("member ") + name + " is not true or false");
    return;
  }
  field = value->get<bool>();
}

void readFloat(const RecordJson& object, const char* name, float& field, Problems& problems) {
  const RecordJson* value = member(object, name, problems);
  if (!value) return;
  // Whole numbers such as 1 pass too. A number like 1e400 has become null in parseLenientJson and
  // stops here.
  if (!value->is_number()) {
    problems.add(std::string("member ") + name + " is not a number");
    return;
  }
  const float v = value->get<float>();
  // Volumes are linear 0..1 (a double too large for a float reads as infinity).
  if (!std::isfinite(v) || v < 0 || v > 1) {
    problems.add(std::string("member ") + name + " is not a volume of 0..1");
    return;
  }
  field = v;
}

// Always leaves a fresh six-entry array in `field`: entries that cannot be read, and missing
// ones, come from the array the field held before (the new-game values).
void readArray(const RecordJson& object, const char* name, Range range, RecordInts& field,
               Problems& problems) {
  // Starts from six zeros overlaid with the old entries, so an old array of {5, 5} gives {5, 5, 0,
  // 0, 0, 0} and a longer one is cut to six.
  std::vector<int> fresh(kArrayLength, 0);
  if (field) {
    for (int i = 0; i < kArrayLength && i < static_cast<int>(field->size()); ++i) {
      fresh[i] = (*field)[i];
    }
  }
  // Stored before the member is looked up, so the early returns below also leave six entries.
  field = std::move(fresh);
  std::vector<int>& result = *field;
  const RecordJson* value = member(object, name, problems);
  if (!value) return;
  if (!value->is_array()) {
    problems.add(std::string("member ") + name + " is not an array");
    return;
  }
  // A wrong length is reported but does not stop the reading: with four entries the last two keep
  // their old values, with eight the last two are ignored.
  if (value->size() != kArrayLength) {
    problems.add(std::string("member ") + name + " has " + std::to_string(value->size()) +
                 " entries instead of 6");
  }
  // Flags instead of immediate complaints, so each kind of fault is reported once per array
  // however many entries have it.
  bool entriesInts = true, entriesInRange = true;
  // With a range of 0..10 and old entries all 9, [3, 12, "x", 4, 5, 6] gives {3, 9, 9, 4, 5, 6}
  // and two complaints.
  for (int i = 0; i < kArrayLength && i < static_cast<int>(value->size()); ++i) {
    const RecordJson& entry = (*value)[i];
    if (!fitsInt(entry)) {
      entriesInts = false;
    } else if (const int v = static_cast<int>(entry.get<std::int64_t>()); !range.holds(v)) {
      entriesInRange = false;
    } else {
      result[i] = v;
    }
  }
  if (!entriesInts)
    problems.add(std::string("member ") + name + " holds entries that are not 32-bit ints");
  if (!entriesInRange)
    problems.add(std::string("member ") + name + " holds entries that are not " + range.text());
}

}  // namespace

std::string toJson(const VolPref& record) {
  RecordJson object = RecordJson::object();
  object["SFXVol"] = record.SFXVol;
  object["musicVol"] = record.musicVol;
  return dump(object);
}

std::string toJson(const PlayerProgress& record) {
  RecordJson object = RecordJson::object();
  object["levelNum"] = record.levelNum;
  object["isNewGame"] = record.isNewGame;
  object["haveReadTutorial"] = record.haveReadTutorial;
  return dump(object);
}

std::string toJson(const CharInfo& record) {
  RecordJson object = RecordJson::object();
  object["stamina"] = arrayOf(record.stamina);
  return dump(object);
}

std::string toJson(const Inventory& record) {
  RecordJson object = RecordJson::object();
  object["money"] = record.money;
  object["ingredients"] = arrayOf(record.ingredients);
  return dump(object);
}

std::string fromJson(std::string_view text, VolPref& record) {
  Problems problems;
  const RecordJson object = parseObject(text, problems);
  readFloat(object, "SFXVol", record.SFXVol, problems);
  readFloat(object, "musicVol", record.musicVol, problems);
  return problems.take();
}

std::string fromJson(std::string_view text, PlayerProgress& record, const RecordLimits& limits) {
  Problems problems;
  const RecordJson object = parseObject(text, problems);
  // A day outside the caller's limits leaves levelNum as it was, and the two flags below are still
  // read.
  readInt(object, "levelNum", {limits.firstDay, limits.lastDay}, record.levelNum, problems);
  readBool(object, "isNewGame", record.isNewGame, problems);
  readBool(object, "haveReadTutorial", record.haveReadTutorial, problems);
  return problems.take();
}

std::string fromJson(std::string_view text, CharInfo& record, const RecordLimits& limits) {
  Problems problems;
  const RecordJson object = parseObject(text, problems);
  // An entry above maxStamina is refused, not lowered to it, so that character keeps the value the
  // record held before.
  readArray(object, "stamina", {0, limits.maxStamina}, record.stamina, problems);
  return problems.take();
}

std::string fromJson(std::string_view text, Inventory& record) {
  Problems problems;
  const RecordJson object = parseObject(text, problems);
  // Money and stock have no upper limit but that of int. A negative amount is refused, and the
  // ingredients are still read after it.
  readInt(object, "money", kZeroAndUp, record.money, problems);
  readArray(object, "ingredients", kZeroAndUp, record.ingredients, problems);
  return problems.take();
}
