/*
 * Loading first settles any interrupted save of the three game files, then reads every record into
 * a local copy that starts with default values, and finally replaces the members together. Saving
 * turns the current members into JSON; the game files go out as one set, the volume file on its
 * own. Failed writes are announced through onSaveFailed and leave the records in memory as they
 * are. GameState must exist before a load or a reset, since it supplies the new-game values.
 */
#include "state/save_files.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "state/game_state.h"
#include "state/record_format.h"
#include "state/tuning.h"

SaveFiles* SaveFiles::data = nullptr;

namespace {

const char* trueFalse(bool flag) {
  return flag ? "True" : "False";
}

bool allEqual(const SharedInts& values, int value) {
  // A null or empty array counts as equal, so it is never taken as a sign of a played game.
  return !values || std::all_of(values->begin(), values->end(), [&](int v) { return v == value; });
}

}  // namespace

SaveFiles::~SaveFiles() {
  // Only the current instance clears the pointer; destroying a duplicate leaves the first one
  // reachable.
  if (data == this) data = nullptr;
}

void SaveFiles::awake() {
  // A second persistent trio (the main menu loaded again) is already on its way out.
  if (object().removed()) return;
  data = this;
}

void SaveFiles::LoadData() {
  gm = GameState::gm;
  if (!gm) return;
  const RecordLimits limits{gm->originalLevel, tuning::finishedProgress, gm->originalStamina};

  // Must come before the first FileExists or ReadText, because both consult this set ahead of the
  // files on disk.
  auto finished = engine::storage().finishTogether(
      commitFileName, {charDataFileName, inventoryDataFileName, progDataFileName});
  finishedSet_ = finished ? std::move(*finished) : std::vector<engine::NamedText>{};

  VolPref vol;
  vol.SFXVol = 0.5f;
  vol.musicVol = 0.5f;
  // The result is ignored: damaged volumes fall back to 0.5 and do not put game data at risk.
  if (FileExists(volDataFileName)) ReadRecord(volDataFileName, vol);

  bool sound = true;
  PlayerProgress prog;
  prog.isNewGame = true;
  prog.haveReadTutorial = false;
  prog.levelNum = gm->originalLevel;
  const bool progressSaved = FileExists(progDataFileName);
  // ReadRecord stands left of && so that it runs even when an earlier file was damaged; the other
  // order would skip the read. The same holds for the two reads below.
  if (progressSaved) sound = ReadRecord(progDataFileName, prog, limits) && sound;

  CharInfo chars;
  chars.stamina = makeSharedInts(kCharCount, gm->originalStamina);
  if (FileExists(charDataFileName)) sound = ReadRecord(charDataFileName, chars, limits) && sound;

  Inventory inventory;
  inventory.ingredients = makeSharedInts(kIngredientCount, gm->originalIngredient);
  inventory.money = gm->originalMoney;
  if (FileExists(inventoryDataFileName))
    sound = ReadRecord(inventoryDataFileName, inventory) && sound;
  // From here on, lookups must go to the files again, not to the set kept for this load.
  finishedSet_.clear();

  const bool played = !allEqual(chars.stamina, gm->originalStamina) ||
                      !allEqual(inventory.ingredients, gm->originalIngredient) ||
                      inventory.money != gm->originalMoney;
  // With no progress file and new-game money of 100, a saved 250 sets the flag. With a readable
  // progress file the same 250 does not.
  gameDataAtRisk_ = !sound || (!progressSaved && played);

  volData = vol;
  savedVol_ = vol;
  progData = prog;
  // These are new arrays. Whoever still holds the arrays of an earlier load keeps those until it
  // copies from the records again.
  charData = chars;
  inventoryData = inventory;
  doneInit = true;
}

template <class Record, class... Limits>
bool SaveFiles::ReadRecord(const std::string& _fileName, Record& record, const Limits&... limits) {
  const std::string problem = fromJson(ReadText(_fileName), record, limits...);
  if (problem.empty()) return true;
  std::string why;
  // The copy is made now because the next save may overwrite the damaged file.
  const bool kept = engine::storage().copyAside(_fileName, ".bad", &why);
  const std::string path = engine::storage().pathOf(_fileName);
  engine::log("save file " + path + " is damaged (" + problem + "): " +
              (kept ? "kept a copy as " + path + ".bad" : "could not keep a copy (" + why + ")") +
              ", new-game values used for what could not be read");
  return false;
}

bool SaveFiles::FileExists(const std::string& _fileName) {
  for (const engine::NamedText& f : finishedSet_)
    if (f.name == _fileName) return true;
  return engine::storage().exists(_fileName);
}

std::string SaveFiles::ReadText(const std::string& _fileName) {
  // A set that a crash left half written is read as the commit record has it.
  for (const engine::NamedText& f : finishedSet_)
    if (f.name == _fileName) return f.text;
  // A file that cannot be read becomes empty text, which is not valid JSON, so ReadRecord treats
  // it as damaged.
  return engine::storage().readText(_fileName).value_or("");
}

bool SaveFiles::Report(const engine::WriteResult& result) {
  if (!result) onSaveFailed.invoke(result.fault);
  return static_cast<bool>(result);
}

bool SaveFiles::SaveGame() {
  const bool saved = Report(engine::storage().writeTogether(
      commitFileName, {{charDataFileName, toJson(charData)},
                       {inventoryDataFileName, toJson(inventoryData)},
                       {progDataFileName, toJson(progData)}}));
  // The three files now match the records in memory, so nothing damaged or orphaned is left to ask
  // about. A failed save keeps the warning.
  if (saved) gameDataAtRisk_ = false;
  return saved;
}

// Writes the whole progress record, including levelNum and isNewGame as they stand, and leaves
// gameDataAtRisk_ alone.
bool SaveFiles::SaveProgress() {
  return Report(engine::storage().writeText(progDataFileName, toJson(progData)));
}

bool SaveFiles::SavePrefData() {
  // Unchanged volumes (the defaults, while no file exists) need no write.
  if (volData.SFXVol == savedVol_.SFXVol && volData.musicVol == savedVol_.musicVol) return true;
  // On failure savedVol_ keeps its old value, so the next call still sees a difference and tries
  // again.
  if (!Report(engine::storage().writeText(volDataFileName, toJson(volData)))) return false;
  savedVol_ = volData;
  return true;
}

// The arrays are changed in place, so everyone sharing them sees the reset at once.
// haveReadTutorial is left as it is.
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

  SaveGame();

  // These lines log the records in memory; the files are not read back.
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
