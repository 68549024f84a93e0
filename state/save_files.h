#pragma once
// The save-file manager: holds the four saved records, loads them all at once (new-game
// values in memory for files that do not exist, or for values out of their range) and writes
// them when asked. The three game files are written as one set: after a crash at any moment
// the next start finds all of them old or all of them new.
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/event.h"
#include "engine/storage.h"
#include "state/records.h"

class GameState;

class SaveFiles : public engine::Behaviour {
 public:
  // The records as last read or written: the only copy of what is on the disk. Only the
  // save files write them.
  VolPref volData;
  PlayerProgress progData;
  CharInfo charData;
  Inventory inventoryData;

  // Designer-set; each begins with a separator, since it is appended to the data directory.
  std::string volDataFileName;
  std::string progDataFileName;
  std::string charDataFileName;
  std::string inventoryDataFileName;
  // The record of a save of the three game files while it is being written (see Storage).
  std::string commitFileName;

  bool doneInit = false;  // a load has finished; never set back to false

  // A save did not reach the disk; the game goes on with the state in memory.
  engine::Event<engine::WriteFault> onSaveFailed;

  // Four fresh records, read or made from the new-game values of `state`, at once. A save of
  // the game files cut short by a crash is finished (or discarded) first.
  void loadData(const GameState& state);
  // The character, inventory and progress files of `state`, as one set.
  bool saveGame(const GameState& state);
  // The progress file alone (the tutorial's flag).
  bool saveProgress(const GameState& state);
  // The volume the player set (linear 0..1), into the volume record.
  void setVolume(VolumeKind kind, float value);
  // The volume file, when the volume record differs from what was last read or written (the
  // defaults, while there is no file).
  bool savePreferences();
  // The game back to its new-game values, in `state` and in the three game files (the
  // ending's reset), each step logged.
  void resetGameData(GameState& state);

  // Whether the last load found one of the three game files damaged (kept as NAME.bad), or
  // found the progress file missing beside played character or inventory data: New game
  // asks before wiping it, whatever the progress record says.
  bool gameDataAtRisk() const { return gameDataAtRisk_; }

 private:
  // The three game records from `state`.
  void recordState(const GameState& state);
  // Reads one record from the set just read (or from its file); a damaged file is kept as
  // NAME.bad, and what could not be read keeps the new-game value already in `record`. False
  // when the file was damaged.
  template <class Record, class... Limits>
  bool readRecord(const std::string& fileName, Record& record, const Limits&... limits);
  bool fileExists(const std::string& fileName);
  std::optional<std::string> readText(const std::string& fileName, std::string& problem);
  bool report(const engine::WriteResult& result);

  std::vector<engine::NamedText> finishedSet_;  // the set a crashed save left, while loading
  VolPref savedVol_;                            // the volume record as on disk
  bool gameDataAtRisk_ = false;
};
