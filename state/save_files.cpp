/*
 * Moves the saved records between memory and disk. loadData() first settles a save cut short, then
 * reads each record through readRecord(), which looks in finishedSet_ before the disk and leaves
 * new-game values where reading fails. Game saves copy the state into the records with
 * recordState() and write the three files as one set, while the tutorial flag and the volumes have
 * writes of their own. Failed writes pass through report(), which raises onSaveFailed.
 */
#include "state/save_files.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object.h"
#include "state/game_state.h"
#include "state/record_format.h"
#include "state/tuning.h"

namespace {

const char* trueFalse(bool flag) {
  return flag ? "True" : "False";
}

// An absent or empty array counts as equal, so neither is taken as a sign of play.
bool allEqual(const RecordInts& values, int value) {
  return !values || std::all_of(values->begin(), values->end(), [&](int v) { return v == value; });
}

}  // namespace

void SaveFiles::loadData(const GameState& state) {
  const RecordLimits limits{state.originalLevel, tuning::finishedProgress, state.originalStamina};

  // Has to run before any file is read: the set it returns takes precedence over the files in
  // fileExists() and readText().
  auto finished = engine::storage().finishTogether(
      commitFileName, {charDataFileName, inventoryDataFileName, progDataFileName});
  finishedSet_ = finished ? std::move(*finished) : std::vector<engine::NamedText>{};

  VolPref vol;
  vol.SFXVol = 0.5f;
  vol.musicVol = 0.5f;
  // The result is ignored on purpose of scope: damaged volumes put no game progress at risk, so
  // they leave `sound` alone.
  if (fileExists(volDataFileName)) readRecord(volDataFileName, vol);

  bool sound = true;
  PlayerProgress prog;
  prog.isNewGame = true;
  prog.haveReadTutorial = false;
  prog.levelNum = state.originalLevel;
  const bool progressSaved = fileExists(progDataFileName);
  if (progressSaved) sound = readRecord(progDataFileName, prog, limits) && sound;

  CharInfo chars;
  chars.stamina = recordInts(kCharCount, state.originalStamina);
  // readRecord() stands to the left of && so that it runs even after an earlier file proved
  // damaged. The other way round, the short circuit would skip the read and leave new-game values
  // in a record that could be read.
  if (fileExists(charDataFileName)) sound = readRecord(charDataFileName, chars, limits) && sound;

  Inventory inventory;
  inventory.ingredients = recordInts(kIngredientCount, state.originalIngredient);
  inventory.money = state.originalMoney;
  if (fileExists(inventoryDataFileName))
    sound = readRecord(inventoryDataFileName, inventory) && sound;
  finishedSet_.clear();

  // Any difference from the new-game values is a sign of play. With originalMoney at 100, for
  // example, a saved 250 and no progress file set gameDataAtRisk_, although the progress record
  // says new game.
  const bool played = !allEqual(chars.stamina, state.originalStamina) ||
                      !allEqual(inventory.ingredients, state.originalIngredient) ||
                      inventory.money != state.originalMoney;
  gameDataAtRisk_ = !sound || (!progressSaved && played);

  volData = vol;
  // The loaded volumes are the baseline savePreferences() compares with, so volumes nobody touches
  // cause no write.
  savedVol_ = vol;
  progData = prog;
  charData = chars;
  inventoryData = inventory;
  doneInit = true;
}

// `limits` is empty for the volumes and the inventory, and one RecordLimits for the progress and
// the characters, which picks the matching fromJson().
template <class Record, class... Limits>
bool SaveFiles::readRecord(const std::string& fileName, Record& record, const Limits&... limits) {
  std::string problem;
  if (const std::optional<std::string> text = readText(fileName, problem))
    problem = fromJson(*text, record, limits...);
  // The problem comes either from the failed read or from fromJson's list of bad members; an empty
  // one counts as a clean read.
  if (problem.empty()) return true;
  engine::storage().keepAsideDamaged(fileName, "save file", problem,
                                     "new-game values used for what could not be read");
  return false;
}

bool SaveFiles::fileExists(const std::string& fileName) {
  for (const engine::NamedText& f : finishedSet_)
    if (f.name == fileName) return true;
  return engine::storage().exists(fileName);
}

std::optional<std::string> SaveFiles::readText(const std::string& fileName, std::string& problem) {
  // A set that a crash left half written is read as the commit record has it.
  for (const engine::NamedText& f : finishedSet_)
    if (f.name == fileName) return f.text;
  return engine::storage().readText(fileName, &problem);
}

bool SaveFiles::report(const engine::WriteResult& result) {
  if (!result) onSaveFailed.invoke(result.fault);
  return static_cast<bool>(result);
}

void SaveFiles::recordState(const GameState& state) {
  progData.levelNum = state.progress;
  progData.isNewGame = state.isNewGame;
  progData.haveReadTutorial = state.haveReadTutorial;
  charData.stamina = state.stamina;
  inventoryData.ingredients = state.ingredientAmt;
  inventoryData.money = state.money;
}

bool SaveFiles::saveGame(const GameState& state) {
  recordState(state);
  const bool saved = report(engine::storage().writeTogether(
      commitFileName, {{charDataFileName, toJson(charData)},
                       {inventoryDataFileName, toJson(inventoryData)},
                       {progDataFileName, toJson(progData)}}));
  // A complete set has replaced whatever was damaged, so New game has nothing left to ask about.
  // After a failed save the flag stays as it was.
  if (saved) gameDataAtRisk_ = false;
  return saved;
}

bool SaveFiles::saveProgress(const GameState& state) {
  // Only the tutorial flag is taken from `state`. The day counter stays as last recorded, since
  // writing a newer one alone would put the progress file out of step with the character and
  // inventory files.
  progData.haveReadTutorial = state.haveReadTutorial;
  return report(engine::storage().writeText(progDataFileName, toJson(progData)));
}

void SaveFiles::setVolume(VolumeKind kind, float value) {
  (kind == VolumeKind::music ? volData.musicVol : volData.SFXVol) = value;
}

bool SaveFiles::savePreferences() {
  // Unchanged volumes (the defaults, while no file exists) need no write.
  if (volData.SFXVol == savedVol_.SFXVol && volData.musicVol == savedVol_.musicVol) return true;
  if (!report(engine::storage().writeText(volDataFileName, toJson(volData)))) return false;
  // Moved on only after a successful write, so that a failed one is tried again at the next call.
  savedVol_ = volData;
  return true;
}

void SaveFiles::resetGameData(GameState& state) {
  state.resetToNewGame();
  engine::log("level num: " + std::to_string(state.progress));
  engine::log(std::string("is new game: ") + trueFalse(state.isNewGame));
  for (size_t i = 0; i < state.stamina.size(); ++i) {
    engine::log("char" + std::to_string(i) + " stamina: " + std::to_string(state.stamina[i]));
    if (i < state.ingredientAmt.size())
      engine::log("ingredient" + std::to_string(i) + ": " + std::to_string(state.ingredientAmt[i]));
  }
  engine::log("money: " + std::to_string(state.money));

  saveGame(state);

  engine::log("recheck: level num: " + std::to_string(progData.levelNum));
  engine::log(std::string("recheck: is new game: ") + trueFalse(progData.isNewGame));
  // These lines show the records that saveGame() has just filled, not a fresh read of the files.
  // Both arrays have a value here because recordState() assigned them.
  for (size_t i = 0; i < charData.stamina->size(); ++i) {
    engine::log("recheck: char" + std::to_string(i) +
                " stamina: " + std::to_string((*charData.stamina)[i]));
    if (i < inventoryData.ingredients->size()) {
      engine::log("recheck: ingredient" + std::to_string(i) + ": " +
                  std::to_string((*inventoryData.ingredients)[i]));
    }
  }
  engine::log("recheck: money: " + std::to_string(inventoryData.money));
}
