#pragma once
// The player's settings that are not part of a saved game: window size and mode, language,
// text size and motion, the assists and the keys. One file, settings.json in the data
// directory, apart from the four save files. Reading never fails: a missing file gives the
// defaults, a damaged one is kept aside (settings.json.bad, or .bad2 ...) and the defaults
// stand for what could not be read.
#include <array>
#include <string>

#include "engine/key_bindings.h"

namespace engine {
class Storage;
}

struct Settings {
  int windowWidth = 0;   // pixels; 0: not chosen yet, the window picks a size fitting the screen
  int windowHeight = 0;  // pixels; 0 as above
  bool fullscreen = false;
  std::string language;  // "zh" or "en"; empty: not chosen yet, the system's language decides
  bool largeText = false;
  bool reducedMotion = false;
  // Assists, off by default so that the game plays as written.
  int gameSpeed = 100;        // percent the shop day runs at: 100, 80 or 60
  bool queuedOrders = false;  // a tap while the waiter is busy queues the place (up to three)
  // The key of every action, by engine::Action.
  std::array<engine::Key, engine::kActionCount> keys = defaultKeys();

  static std::array<engine::Key, engine::kActionCount> defaultKeys();
  bool operator==(const Settings&) const = default;
};

class SettingsFile {
 public:
  static constexpr const char* fileName = "/settings.json";

  // The file's settings; logs one line when the file is damaged.
  static Settings read(engine::Storage& storage);
  // Writes the whole file atomically; false (with a log line) when it cannot be written.
  static bool write(engine::Storage& storage, const Settings& settings);

  // The text of a file and back; `problem` (when given) says what was wrong, empty when
  // nothing was. Unknown members are ignored, so a newer file still reads.
  static std::string toJson(const Settings& settings);
  static Settings fromJson(const std::string& text, std::string* problem = nullptr);
};

// The size of every text: larger text is a quarter larger.
inline float textScaleOf(const Settings& s) {
  return s.largeText ? 1.25f : 1.0f;
}

// The speeds the game-speed assist offers, in percent.
inline constexpr std::array<int, 3> kGameSpeeds{100, 80, 60};
// The time scale a running shop day takes.
inline float dayTimeScaleOf(const Settings& s) {
  return static_cast<float>(s.gameSpeed) / 100.0f;
}
// An assist is on: the day summary says so.
inline bool assistOn(const Settings& s) {
  return s.gameSpeed != 100 || s.queuedOrders;
}

// The settings of this run, read once when the game starts; screens read and change them here
// and write them with SettingsFile::write.
Settings& currentSettings();
