/*
 * Fills in the window that closes a shop day. On the first frame it takes the game state from the
 * day, hooks up the continue button, copies the day's figures into fields and then writes labels
 * and gauge. The figures have to be copied before the texts are set, because the labels print
 * those copies. Goals, ingredient totals and the gauge's fill come straight from the state.
 */
#include "planning/day_summary.h"

#include <algorithm>
#include <span>

#include "engine/engine.h"
#include "rules/gauge_rules.h"
#include "rules/goal_rules.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/settings_file.h"
#include "state/texts.h"

void DaySummary::start() {
  // Comes before initUI(), whose steps read through gm; `day` itself must be set before the first
  // frame.
  gm = day->state;
  initUI();
}

void DaySummary::initUI() {
  continueButton->onClick.add([this] { onContinueClick(); });
  initNumbers();
  initTexts();
  initGauge();
}

void DaySummary::initNumbers() {
  incomeCurTurn = day->moneyEarned();
  incomeTotal = gm->money;
  customersServed = day->numOfCustomersServed;
  ingredientEarned = day->ingredientsGainedToday();
}

void DaySummary::showAssists() {
  const Settings& s = currentSettings();
  // Leaves the label untouched, so it stays hidden as the layout built it.
  if (!assistOn(s)) return;
  std::string which;
  if (s.gameSpeed != 100) which = texts::format("summary.assistSpeed", {{"speed", s.gameSpeed}});
  // The dot only joins two texts: queued orders at speed 100 stand alone, at speed 80 they follow
  // the speed text.
  if (s.queuedOrders) which += (which.empty() ? "" : " · ") + texts::get("summary.assistQueue");
  assistLabel->setText(texts::format("summary.assist", {{"assists", which}}));
  assistLabel->object().setActive(true);
}

void DaySummary::initTexts() {
  showAssists();
  incomeCurTurnLabel->setText(std::to_string(incomeCurTurn));
  incomeTotalLabel->setText(std::to_string(incomeTotal));
  customersServedLabel->setText(std::to_string(customersServed));
  for (std::size_t i = 0; i < ingredientEarnedLabels.size(); ++i) {
    ingredientEarnedLabels[i]->setText("(+" + std::to_string(ingredientEarned[i]) + ")");
    // The state's own array: after a recorded day it already holds the new totals.
    ingredientTotalLabels[i]->setText(std::to_string(gm->ingredientAmt[i]));
  }
}

void DaySummary::initGauge() {
  for (std::size_t i = 0; i < moneyGoalLabels.size(); ++i) {
    moneyGoalLabels[i]->setText(std::to_string(gm->moneyGoals[i]));
    const bool reached = goalReached(gm->money, gm->moneyGoals, static_cast<int>(i));
    goalTierLabels[i]->setText(texts::get("summary.tier" + std::to_string(i + 1)));
    goalTierLabels[i]->color = reached ? reachedColour : aheadColour;
    goalMarks[i]->setActive(reached);
  }
  float h = gaugeFillHeight(goals, gm->moneyGoals, gm->money, cakeTiers(gm->money, gm->moneyGoals));
  // Above the third goal the fill would keep growing past the gauge; it stops at the top.
  h = std::min(h, gaugeBG->size.y);
  // Only the height carries the money; the width stays the gauge's own 100.
  gaugeMask->setSize(100, h);
}

void DaySummary::onContinueClick() {
  engine::loadScene(2);
}
