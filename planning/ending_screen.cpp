#include "planning/ending_screen.h"

#include "engine/engine.h"
#include "planning/prep_screen.h"
#include "rules/goal_rules.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "state/tuning.h"

namespace {

constexpr int kMainMenuScene = 0;

}  // namespace

void EndingScreen::start() {
  // The same test as the preparation screen's ending: a counter pushed past 11 (a hand-edited
  // save) shows the ending too, and must not leave it without its one way out.
  if (state->progress <= tuning::lastDay) return;
  if (playedAgain) {
    initUI();
    return;
  }
  backToMainButton->onClick.add([this] { onBackToMainClick(); });
  engine::log("added listener on cEnding");
  initUI();
}

void EndingScreen::initUI() {
  caption->setText(cakeTextContent[cakeTiers(state->money, state->moneyGoals)]);
}

void EndingScreen::onBackToMainClick() {
  startRoutine(resetData());
}

engine::Task EndingScreen::resetData() {
  loadingLabel->object().setActive(true);
  saves->resetGameData(*state);
  if (PrepScreen* prep = engine::findObjectOfType<PrepScreen>())
    prep->backToMainButton->object().setActive(false);
  engine::log(std::string("new game: ") + (saves->progData.isNewGame ? "True" : "False"));
  co_await engine::seconds(1.0f);
  engine::loadScene(kMainMenuScene);
}
