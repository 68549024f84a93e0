#pragma once
// The four saved records: plain data, one JSON file each (see record_format.h). A new record
// has every number 0, every flag false and no arrays.
#include <optional>
#include <vector>

// An int array of a record; a new record has none.
using RecordInts = std::optional<std::vector<int>>;

// An array of `count` entries, each `value`.
inline RecordInts recordInts(int count, int value) {
  return std::vector<int>(count, value);
}

// The two volumes the player sets with the sliders.
enum class VolumeKind { music, effects };

struct VolPref {
  float SFXVol = 0;    // effect volume, linear 0..1, as the slider sets it
  float musicVol = 0;  // music volume, linear 0..1
};

struct PlayerProgress {
  int levelNum = 0;               // the day counter: shop days completed (11: finished)
  bool isNewGame = false;         // no shop day of this game completed yet
  bool haveReadTutorial = false;  // the tutorial was closed during a shop day
};

struct CharInfo {
  RecordInts stamina;  // six entries, indexed by Character
};

struct Inventory {
  int money = 0;
  RecordInts ingredients;  // six entries, indexed by Ingredient
};
