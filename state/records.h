#pragma once
// The four saved records: plain data, one JSON file each (see record_format.h). A new record
// has every number 0, every flag false and no arrays.
#include <memory>
#include <vector>

// An int array that the state manager, a save record and the day controller hold together:
// a change through one holder is seen by all of them.
using SharedInts = std::shared_ptr<std::vector<int>>;

// A new shared array of `count` entries, each `value`.
inline SharedInts makeSharedInts(int count, int value) {
  return std::make_shared<std::vector<int>>(count, value);
}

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
  SharedInts stamina;  // six entries, indexed by eChar
};

struct Inventory {
  int money = 0;
  SharedInts ingredients;  // six entries, indexed by eIngredient
};
