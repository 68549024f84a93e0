#pragma once
// The save-file manager: holds the four saved records, loads them all at once (new-game
// values in memory for files that do not exist) and writes one file whenever asked.
#include <string>

#include "engine/behaviour.h"
#include "state/records.h"

class GameState;

class SaveFiles : public engine::Behaviour {
 public:
  // The single instance, set when its object wakes.
  static SaveFiles* data;

  ~SaveFiles() override;

 private:
  GameState* gm = nullptr;  // taken on the first frame; the source of the new-game values

 public:
  VolPref volData;
  PlayerProgress progData;
  CharInfo charData;
  Inventory inventoryData;

  // Designer-set; each begins with a separator, since it is appended to the data directory.
  std::string volDataFileName;
  std::string progDataFileName;
  std::string charDataFileName;
  std::string inventoryDataFileName;

  bool doneInit = false;  // a load has finished; never set back to false

  // Starts the load routine InitFiles: four fresh records, read or made from the defaults.
  void LoadData();
  void SaveChar();
  void SaveInventory();
  void SaveProgress();
  void SavePrefData();
  // Back to new-game values in the three game records and files (the ending's reset).
  void ResetGameData();

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Task InitFiles();
  // Reads one record; a damaged file is kept as NAME.bad and what could not be read keeps the
  // new-game value already in `record`.
  template <class Record>
  void ReadRecord(const std::string& _fileName, Record& record);
  bool FileExists(const std::string& _fileName);
  std::string ReadText(const std::string& _fileName);
  void WriteData(const std::string& _fileName, const std::string& _data);
};
