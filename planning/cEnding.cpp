#include "planning/cEnding.h"

#include "engine/engine.h"
#include "planning/cPrep.h"
#include "state/GameManager.h"
#include "state/PlayerData.h"

namespace {

constexpr int kMainMenuScene = 0;
constexpr int kLastDayProgress = 10;  // above it the game is over and the ending shows

}  // namespace

void cEnding::start() {
  gm = GameManager::gm;
  // The same test as the preparation screen's ending: a counter pushed past 11 (a hand-edited
  // save) shows the ending too, and must not leave it without its one way out.
  if (gm->progress <= kLastDayProgress) return;
  bBackToMain->onClick.add([this] { OnBackToMainClick(); });
  engine::log("added listener on cEnding");
  InitUI();
}

void cEnding::InitUI() {
  caption->setText(cakeTextContent[gm->CakeLayer()]);
}

void cEnding::OnBackToMainClick() {
  startRoutine(ResetData());
}

engine::Task cEnding::ResetData() {
  tLoading->object().setActive(true);
  PlayerData* data = PlayerData::data;
  data->ResetGameData();
  if (cPrep* prep = engine::findObjectOfType<cPrep>()) prep->bBackToMain->object().setActive(false);
  engine::log(std::string("new game: ") + (data->progData.isNewGame ? "True" : "False"));
  co_await engine::seconds(1.0f);
  gm->LoadScene(kMainMenuScene);
}
