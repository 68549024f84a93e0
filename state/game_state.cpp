#include "state/game_state.h"

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "state/save_files.h"
#include "state/tuning.h"

GameState* GameState::gm = nullptr;

GameState::~GameState() {
  if (sceneLoadedSubscription_ >= 0) engine::offSceneLoaded(sceneLoadedSubscription_);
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
  if (gm != this || sceneLoadedSubscription_ >= 0) return;
  sceneLoadedSubscription_ =
      engine::onSceneLoaded([this](int buildIndex) { OnSceneLoaded(buildIndex); });
}

void GameState::onDisable() {
  if (sceneLoadedSubscription_ < 0) return;
  engine::offSceneLoaded(sceneLoadedSubscription_);
  sceneLoadedSubscription_ = -1;
}

void GameState::start() {
  data = engine::findObjectOfType<SaveFiles>();
  am = AudioManager::am;
  startRoutine(InitData());
}

void GameState::LoadData() {
  startRoutine(InitData());
}

engine::Task GameState::InitData() {
  co_await engine::until([this] { return data != nullptr && data == SaveFiles::data; });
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
  if (engine::activeScene() == 0 && am) am->StartMusic(eMusic::heartbeat);
}

engine::Task GameState::InitButton() {
  data = engine::findObjectOfType<SaveFiles>();
  if (data) data->LoadData();
  co_await engine::until([this] { return doneInit; });
  if (!data) co_return;
  engine::log(std::string("is new game: ") + (data->progData.isNewGame ? "True" : "False"));
  savedStateLoaded = true;
  savedStateReady.invoke();
}

bool GameState::GameInProgress() const {
  return data && !data->progData.isNewGame && progress != tuning::finishedProgress;
}

void GameState::ResetData() {
  for (int i = 0; i < static_cast<int>(stamina->size()); ++i) {
    (*stamina)[i] = originalStamina;
    if (i < static_cast<int>(ingredientAmt->size())) (*ingredientAmt)[i] = originalIngredient;
  }
  isNewGame = true;
  money = originalMoney;
  progress = originalLevel;
  WriteData();
}

void GameState::WriteData() {
  if (!data) return;
  data->progData.levelNum = progress;
  data->progData.isNewGame = isNewGame;
  data->charData.stamina = stamina;
  data->inventoryData.ingredients = ingredientAmt;
  data->inventoryData.money = money;
  data->SaveChar();
  data->SaveInventory();
  data->SaveProgress();
}

void GameState::OnSceneLoaded(int buildIndex) {
  switch (buildIndex) {
    case 0:
      savedStateLoaded = false;
      startRoutine(InitButton());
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

int GameState::CakeLayer() const {
  if (money < moneyGoals[0]) return 0;
  if (money < moneyGoals[1]) return 1;
  if (money < moneyGoals[2]) return 2;
  return 3;
}
