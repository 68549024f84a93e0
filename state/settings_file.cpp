/*
 * Turns the settings into JSON text and back, and reads and writes their file. Reading starts from
 * a default Settings and lets one helper per kind of member overwrite its field only when the
 * value is acceptable, so one bad member does not cost the others. The helpers gather their
 * complaints in one string, and read() keeps the file aside when that string is not empty.
 * currentSettings() holds the copy the running game uses; it reads and writes no file itself.
 */
#include "state/settings_file.h"

#include <nlohmann/json.hpp>

#include "engine/key_names.h"
#include "engine/storage.h"
#include "state/lenient_json.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kLargestSide = 16384;  // pixels; a remembered size beyond this is not believed

void addProblem(std::string& problems, const std::string& what) {
  problems += (problems.empty() ? "" : "; ") + what;
}

// A missing member is no problem, and a bad one leaves the field alone. The range is checked as
// long long before the narrowing to int, so a huge number is refused rather than cut down: 1920 is
// taken, while -1 and 20000 are reported.
void readSide(const Json& object, const char* name, int& field, std::string& problems) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > kLargestSide) {
    addProblem(problems, std::string(name) + " is not a window size");
    return;
  }
  field = it->get<int>();
}

void readFlag(const Json& object, const char* name, bool& field, std::string& problems) {
  auto it = object.find(name);
  if (it == object.end()) return;
  if (!it->is_boolean()) {
    addProblem(problems, std::string(name) + " is not true or false");
    return;
  }
  field = it->get<bool>();
}

void readLanguage(const Json& object, std::string& field, std::string& problems) {
  auto it = object.find("language");
  if (it == object.end()) return;
  if (!it->is_string() || (*it != "" && *it != "zh" && *it != "en")) {
    addProblem(problems, "language is not \"zh\", \"en\" or empty");
    return;
  }
  field = it->get<std::string>();
}

// Only a whole number equal to one of kGameSpeeds is taken, so 80 passes while 80.0 and 90 do not.
// The message names the speeds by hand and has to change along with that array.
void readSpeed(const Json& object, int& field, std::string& problems) {
  auto it = object.find("gameSpeed");
  if (it == object.end()) return;
  for (int speed : kGameSpeeds) {
    if (it->is_number_integer() && it->get<long long>() == speed) {
      field = speed;
      return;
    }
  }
  addProblem(problems, "gameSpeed is not 100, 80 or 60");
}

// The keys are taken whole or not at all: a key unknown, or two actions on one key, and the
// defaults stand.
void readKeys(const Json& object, std::array<engine::Key, engine::kActionCount>& field,
              std::string& problems) {
  auto it = object.find("keys");
  if (it == object.end()) return;
  if (!it->is_object()) {
    addProblem(problems, "keys is not an object");
    return;
  }
  // Starting from the defaults gives each action the file does not name its usual key.
  std::array<engine::Key, engine::kActionCount> keys = Settings::defaultKeys();
  for (auto& [name, value] : it->items()) {
    auto action = engine::actionNamed(name);
    if (!action) continue;  // an action of a newer game
    auto key = value.is_string() ? engine::keyNamed(value.get<std::string>()) : std::nullopt;
    if (!key) {
      addProblem(problems, "keys." + name + " is not a key");
      return;
    }
    keys[static_cast<size_t>(*action)] = *key;
  }
  // Checked after merging with the defaults, so a file that moves one action onto the default key
  // of another, without moving that other one, is refused as well. A temporary KeyBindings does
  // the check, and `field` changes only once it has passed.
  if (!engine::KeyBindings().assign(keys)) {
    addProblem(problems, "keys give one key to two actions, or a key no action may take");
    return;
  }
  field = keys;
}

}  // namespace

// Taken from a fresh KeyBindings, so the default keys are defined in one place.
std::array<engine::Key, engine::kActionCount> Settings::defaultKeys() {
  return engine::KeyBindings().keys();
}

// ordered_json keeps the order of insertion, so the members appear in the file in the order they
// are set here.
std::string SettingsFile::toJson(const Settings& s) {
  Json object;
  object["windowWidth"] = s.windowWidth;
  object["windowHeight"] = s.windowHeight;
  object["fullscreen"] = s.fullscreen;
  object["language"] = s.language;
  object["largeText"] = s.largeText;
  object["reducedMotion"] = s.reducedMotion;
  object["gameSpeed"] = s.gameSpeed;
  object["queuedOrders"] = s.queuedOrders;
  Json keys = Json::object();
  // The index into `keys` is the Action's value; readKeys() goes back from the name to the same
  // index.
  for (size_t i = 0; i < s.keys.size(); ++i)
    keys[std::string(engine::actionName(static_cast<engine::Action>(i)))] =
        std::string(engine::keyName(s.keys[i]));
  object["keys"] = keys;
  return object.dump(2) + "\n";
}

Settings SettingsFile::fromJson(const std::string& text, std::string* problem) {
  Settings s;
  std::string problems;
  const Json object = parseLenientJson<Json>(text);
  if (object.is_discarded()) {
    addProblem(problems, "not valid JSON");
  } else if (!object.is_object()) {
    addProblem(problems, "not a JSON object");
  } else {
    readSide(object, "windowWidth", s.windowWidth, problems);
    readSide(object, "windowHeight", s.windowHeight, problems);
    // A size is only kept whole: one side alone cannot place a window.
    if ((s.windowWidth == 0) != (s.windowHeight == 0)) s.windowWidth = s.windowHeight = 0;
    readFlag(object, "fullscreen", s.fullscreen, problems);
    readLanguage(object, s.language, problems);
    readFlag(object, "largeText", s.largeText, problems);
    readFlag(object, "reducedMotion", s.reducedMotion, problems);
    readSpeed(object, s.gameSpeed, problems);
    readFlag(object, "queuedOrders", s.queuedOrders, problems);
    readKeys(object, s.keys, problems);
  }
  // Assigned even when nothing was wrong, which clears any text the caller's string held before.
  if (problem) *problem = problems;
  return s;
}

Settings SettingsFile::read(engine::Storage& storage) {
  if (!storage.exists(fileName)) return {};
  std::string problem;
  const auto text = storage.readText(fileName, &problem);
  Settings s;
  // Text that was read but has bad members still gives its good ones; without any text, `s` stays
  // at the defaults.
  if (text) s = fromJson(*text, &problem);
  if (problem.empty()) return s;
  storage.keepAsideDamaged(fileName, "settings file", problem,
                           "defaults used for what could not be read");
  return s;
}

bool SettingsFile::write(engine::Storage& storage, const Settings& settings) {
  return static_cast<bool>(storage.writeText(fileName, toJson(settings)));
}

// Built with default values at the first call and shared by every caller after that. A change is
// seen at once wherever the reference is used, but reaches the disk only through
// SettingsFile::write().
Settings& currentSettings() {
  static Settings settings;
  return settings;
}
