#include "state/save_files.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/storage.h"
#include "state/game_state.h"
#include "state/record_format.h"

SaveFiles* SaveFiles::data = nullptr;

namespace {

const char* trueFalse(bool flag) {
  return flag ? "True" : "False";
}

}  // namespace

SaveFiles::~SaveFiles() {
  if (data == this) data = nullptr;
}

void SaveFiles::awake() {
  // A second persistent trio (the main menu loaded again) is already on its way out.
  if (object().removed()) return;
  data = this;
}

void SaveFiles::start() {
  gm = GameState::gm;
}

void SaveFiles::LoadData() {
  startRoutine(InitFiles());
}

engine::Task SaveFiles::InitFiles() {
  co_await engine::until([this] { return gm != nullptr; });

  VolPref vol;
  vol.SFXVol = 0.5f;
  vol.musicVol = 0.5f;
  if (FileExists(volDataFileName)) ReadRecord(volDataFileName, vol);

  PlayerProgress prog;
  prog.isNewGame = true;
  prog.haveReadTutorial = false;
  prog.levelNum = gm->originalLevel;
  if (FileExists(progDataFileName)) ReadRecord(progDataFileName, prog);

  CharInfo chars;
  chars.stamina = makeSharedInts(kCharCount, gm->originalStamina);
  if (FileExists(charDataFileName)) ReadRecord(charDataFileName, chars);

  Inventory inventory;
  inventory.ingredients = makeSharedInts(kIngredientCount, gm->originalIngredient);
  inventory.money = gm->originalMoney;
  if (FileExists(inventoryDataFileName)) ReadRecord(inventoryDataFileName, inventory);

  volData = vol;
  progData = prog;
  charData = chars;
  inventoryData = inventory;
  doneInit = true;
}

template <class Record>
void SaveFiles::ReadRecord(const std::string& _fileName, Record& record) {
  const std::string problem = fromJson(ReadText(_fileName), record);
  if (problem.empty()) return;
  std::string why;
  const bool kept = engine::storage().copyAside(_fileName, ".bad", &why);
  const std::string path = engine::storage().pathOf(_fileName);
  engine::log("save file " + path + " is damaged (" + problem + "): " +
              (kept ? "kept a copy as " + path + ".bad" : "could not keep a copy (" + why + ")") +
              ", new-game values used for what could not be read");
}

bool SaveFiles::FileExists(const std::string& _fileName) {
  return engine::storage().exists(_fileName);
}

std::string SaveFiles::ReadText(const std::string& _fileName) {
  return engine::storage().readText(_fileName).value_or("");
}

void SaveFiles::WriteData(const std::string& _fileName, const std::string& _data) {
  engine::storage().writeText(_fileName, _data);
}

void SaveFiles::SaveChar() {
  WriteData(charDataFileName, toJson(charData));
}

void SaveFiles::SaveInventory() {
  WriteData(inventoryDataFileName, toJson(inventoryData));
}

void SaveFiles::SaveProgress() {
  WriteData(progDataFileName, toJson(progData));
}

void SaveFiles::SavePrefData() {
  WriteData(volDataFileName, toJson(volData));
}

void SaveFiles::ResetGameData() {
  gm = GameState::gm;
  if (!gm) return;

  progData.levelNum = gm->originalLevel;
  engine::log("level num: " + std::to_string(progData.levelNum));
  progData.isNewGame = true;
  engine::log(std::string("is new game: ") + trueFalse(progData.isNewGame));
  const int count = charData.stamina ? static_cast<int>(charData.stamina->size()) : 0;
  for (int i = 0; i < count; ++i) {
    (*charData.stamina)[i] = gm->originalStamina;
    engine::log("char" + std::to_string(i) + " stamina: " + std::to_string((*charData.stamina)[i]));
    if (inventoryData.ingredients && i < static_cast<int>(inventoryData.ingredients->size())) {
      (*inventoryData.ingredients)[i] = gm->originalIngredient;
      engine::log("ingredient" + std::to_string(i) + ": " +
                  std::to_string((*inventoryData.ingredients)[i]));
    }
  }
  inventoryData.money = gm->originalMoney;
  engine::log("money: " + std::to_string(inventoryData.money));

  SaveProgress();
  SaveChar();
  SaveInventory();

  engine::log("recheck: level num: " + std::to_string(progData.levelNum));
  engine::log(std::string("recheck: is new game: ") + trueFalse(progData.isNewGame));
  for (int i = 0; i < count; ++i) {
    engine::log("recheck: char" + std::to_string(i) +
                " stamina: " + std::to_string((*charData.stamina)[i]));
    if (inventoryData.ingredients && i < static_cast<int>(inventoryData.ingredients->size())) {
      engine::log("recheck: ingredient" + std::to_string(i) + ": " +
                  std::to_string((*inventoryData.ingredients)[i]));
    }
  }
  engine::log("recheck: money: " + std::to_string(inventoryData.money));
}
