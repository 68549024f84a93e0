/*
 * Holds the running game's stamina, ingredients, money and progress across scenes, as a single
 * instance reached through gm. InitData copies the saved state out of PlayerData and raises
 * doneInit; WriteData puts it back and saves it. Each scene load picks the music, and the main
 * menu also reloads the saved data and offers the continue button through InitButton, which waits
 * for doneInit because it reads progress.
 */
#include "state/GameManager.h"

#include "audio/AudioManager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui_rect.h"
#include "screens/cMain.h"
#include "state/PlayerData.h"

GameManager* GameManager::gm = nullptr;

namespace {

constexpr int kFinishedProgress = 11;  // the day counter once the last day is done
constexpr float kPanelWidthWithContinue = 580;
constexpr float kPanelHeightWithContinue = 450;

}  // namespace

GameManager::~GameManager() {
  if (sceneLoadedSubscription_ >= 0) engine::offSceneLoaded(sceneLoadedSubscription_);
  if (gm == this) gm = nullptr;
}

void GameManager::awake() {
  if (gm && gm != this) {
    // The main menu was loaded again: the first state manager stays.
    object().remove();
    return;
  }
  object().keepAcrossScenes();
  gm = this;
}

void GameManager::onEnable() {
  // A duplicate manager fails the first test and never subscribes. The second test stops a
  // repeated enable from subscribing twice; -1 means not subscribed.
  if (gm != this || sceneLoadedSubscription_ >= 0) return;
  sceneLoadedSubscription_ =
      engine::onSceneLoaded([this](int buildIndex) { OnSceneLoaded(buildIndex); });
}

void GameManager::onDisable() {
  if (sceneLoadedSubscription_ < 0) return;
  engine::offSceneLoaded(sceneLoadedSubscription_);
  sceneLoadedSubscription_ = -1;
}

void GameManager::start() {
  data = engine::findObjectOfType<PlayerData>();
  am = AudioManager::am;
  startRoutine(InitData());
}

void GameManager::LoadData() {
  startRoutine(InitData());
}

engine::Task GameManager::InitData() {
  // Waits until the PlayerData that was found is also the one registered in PlayerData::data, so
  // values are not read from a duplicate.
  co_await engine::until([this] { return data != nullptr && data == PlayerData::data; });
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

engine::Task GameManager::InitButton() {
  data = engine::findObjectOfType<PlayerData>();
  if (data) data->LoadData();
  co_await engine::until([this] { return doneInit; });
  if (!data) co_return;
  engine::log(std::string("is new game: ") + (data->progData.isNewGame ? "True" : "False"));
  // Continue needs a game in progress: a progress of 5 shows the button, while a new game or 11
  // leaves it as it is.
  if (!data->progData.isNewGame && progress != kFinishedProgress) {
    if (cMain* menu = engine::findObjectOfType<cMain>()) {
      if (auto* panel =
              menu->buttonPanel ? menu->buttonPanel->get<engine::RectTransform>() : nullptr) {
        panel->setSize(kPanelWidthWithContinue, kPanelHeightWithContinue);
      }
      if (menu->bContinue) menu->bContinue->object().setActive(true);
    }
  }
}

void GameManager::ResetData() {
  for (int i = 0; i < static_cast<int>(stamina->size()); ++i) {
    (*stamina)[i] = originalStamina;
    // One loop serves both arrays, and this test keeps a shorter ingredient array from being
    // overrun.
    if (i < static_cast<int>(ingredientAmt->size())) (*ingredientAmt)[i] = originalIngredient;
  }
  isNewGame = true;
  money = originalMoney;
  progress = originalLevel;
  WriteData();
}

void GameManager::WriteData() {
  if (!data) return;
  // The fields are filled first, since the Save calls at the end take no arguments and work from
  // data.
  data->progData.levelNum = progress;
  data->progData.isNewGame = isNewGame;
  data->charData.stamina = stamina;
  data->inventoryData.ingredients = ingredientAmt;
  data->inventoryData.money = money;
  data->SaveChar();
  data->SaveInventory();
  data->SaveProgress();
}

void GameManager::OnSceneLoaded(int buildIndex) {
  switch (buildIndex) {
    case 0:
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

void GameManager::LoadScene(int _sceneIdx) {
  engine::loadScene(_sceneIdx);
}

// Counts the goals reached, which requires moneyGoals in ascending order. Meeting a goal exactly
// counts: with goals of 100, 200 and 300, money of 200 gives 2.
int GameManager::CakeLayer() const {
  if (money < moneyGoals[0]) return 0;
  if (money < moneyGoals[1]) return 1;
  if (money < moneyGoals[2]) return 2;
  return 3;
}
