/*
 * Loading scene 0 looks up the save manager, has it read the records, copies them into this object
 * the first time, then announces that the saved state is ready. After a copy, stamina and
 * ingredient stock are the records' own arrays, while money, progress and the flags are separate
 * values that reach the records only through WriteData. Volume changes go straight to the mixer
 * and the volume record.
 */
#include "state/game_state.h"

#include "audio/audio_manager.h"
#include "engine/app_events.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "state/save_files.h"
#include "state/tuning.h"

GameState* GameState::gm = nullptr;

GameState::~GameState() {
  if (sceneLoadedSubscription_ >= 0) engine::offSceneLoaded(sceneLoadedSubscription_);
  if (leavingSubscription_ >= 0) engine::offAppLeaving(leavingSubscription_);
  if (gm == this) gm = nullptr;
}

void GameState::awake() {
  if (gm && gm != this) {
    // The main menu was loaded again: the first state manager stays.
    object().remove();
    return;
  }
  object().keepAcrossScenes();
  gm = this;
}

void GameState::onEnable() {
  // A second manager on its way out must not subscribe, and enabling twice must not register the
  // handlers twice. An id of -1 means not subscribed.
  if (gm != this || sceneLoadedSubscription_ >= 0) return;
  sceneLoadedSubscription_ =
      engine::onSceneLoaded([this](int buildIndex) { OnSceneLoaded(buildIndex); });
  leavingSubscription_ = engine::onAppLeaving([this] {
    if (data) data->SavePrefData();
  });
}

void GameState::onDisable() {
  if (sceneLoadedSubscription_ < 0) return;
  engine::offSceneLoaded(sceneLoadedSubscription_);
  sceneLoadedSubscription_ = -1;
  engine::offAppLeaving(leavingSubscription_);
  leavingSubscription_ = -1;
}

void GameState::start() {
  if (!am) am = AudioManager::am;
}

void GameState::LoadData() {
  InitData();
}

void GameState::InitData() {
  if (!data) return;
  doneInit = false;
  stamina = data->charData.stamina;
  progress = data->progData.levelNum;
  isNewGame = data->progData.isNewGame;
  haveReadTutorial = data->progData.haveReadTutorial;
  if (am) {
    am->musVol = data->volData.musicVol;
    am->sfxVol = data->volData.SFXVol;
    am->ChangeMusicVolume(am->musVol);
    am->ChangeSFXVolume(am->sfxVol);
  }
  ingredientAmt = data->inventoryData.ingredients;
  money = data->inventoryData.money;
  doneInit = true;
}

void GameState::InitButton() {
  if (!am) am = engine::findObjectOfType<AudioManager>();
  data = engine::findObjectOfType<SaveFiles>();
  // Without a save manager the menu gets no event, and savedStateLoaded stays false from
  // OnSceneLoaded.
  if (!data) return;
  data->LoadData();
  // The state is copied once, at launch; later menu loads keep it until the next day copies.
  if (!doneInit) InitData();
  engine::log(std::string("is new game: ") + (data->progData.isNewGame ? "True" : "False"));
  // Set before the event fires, so a handler that checks the flag already sees true.
  savedStateLoaded = true;
  savedStateReady.invoke();
}

bool GameState::GameInProgress() const {
  return data && !data->progData.isNewGame && progress != tuning::finishedProgress;
}

bool GameState::NewGameWipesAGame() const {
  return GameInProgress() || (data && data->GameDataAtRisk());
}

void GameState::ChangeVolume(VolumeKind _kind, float _value, bool _save) {
  if (am) {
    if (_kind == VolumeKind::music) {
      am->ChangeMusicVolume(_value);
      am->musVol = _value;
    } else {
      am->ChangeSFXVolume(_value);
      am->sfxVol = _value;
    }
  }
  if (!data) return;
  (_kind == VolumeKind::music ? data->volData.musicVol : data->volData.SFXVol) = _value;
  // With _save false the record differs from the file until SavePrefData next runs, at the latest
  // in the leaving handler.
  if (_save) data->SavePrefData();
}

void GameState::ResetData() {
  // One index serves both arrays; the size check keeps a shorter ingredient array from being
  // overrun.
  for (int i = 0; i < static_cast<int>(stamina->size()); ++i) {
    (*stamina)[i] = originalStamina;
    if (i < static_cast<int>(ingredientAmt->size())) (*ingredientAmt)[i] = originalIngredient;
  }
  isNewGame = true;
  money = originalMoney;
  progress = originalLevel;
  WriteData();
}

// haveReadTutorial is not copied back, so the file gets the value the record itself holds.
void GameState::WriteData() {
  if (!data) return;
  data->progData.levelNum = progress;
  data->progData.isNewGame = isNewGame;
  data->charData.stamina = stamina;
  data->inventoryData.ingredients = ingredientAmt;
  data->inventoryData.money = money;
  data->SaveGame();
}

void GameState::OnSceneLoaded(int buildIndex) {
  savedStateLoaded = false;
  switch (buildIndex) {
    case 0:
      InitButton();
      if (am) am->StartMusic(eMusic::heartbeat);
      break;
    case 1:
      if (am) am->StartMusic(eMusic::cafe);
      break;
    case 2:
      if (am) am->StartMusic(eMusic::heartbeat);
      break;
    default:
      break;
  }
}

void GameState::LoadScene(int _sceneIdx) {
  engine::loadScene(_sceneIdx);
}

// The tests run in ascending order, so the first goal not reached gives the count. With goals 100,
// 200, 300 and money 200, the first two tests fail and 200 < 300 returns 2.
int GameState::CakeLayer() const {
  if (money < moneyGoals[0]) return 0;
  if (money < moneyGoals[1]) return 1;
  if (money < moneyGoals[2]) return 2;
  return 3;
}
