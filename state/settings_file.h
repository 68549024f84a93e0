#pragma once
// The player's settings that are not part of a saved game: window size and mode, language,
// text size and motion. One file, settings.json in the data directory, apart from the four
// save files. Reading never fails: a missing file gives the defaults, a damaged one is kept
// as settings.json.bad and the defaults stand for what could not be read.
#include <string>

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

// The settings of this run, read once when the game starts; screens read and change them here
// and write them with SettingsFile::write.
Settings& currentSettings();
