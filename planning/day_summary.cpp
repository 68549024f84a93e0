#include "planning/day_summary.h"

#include <algorithm>
#include <span>

#include "engine/engine.h"
#include "rules/gauge_rules.h"
#include "rules/goal_rules.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/texts.h"

void DaySummary::start() {
  gm = day->state;
  InitUI();
}

void DaySummary::InitUI() {
  bContinue->onClick.add([this] { OnContinueClick(); });
  InitNumbers();
  InitTexts();
  InitGauge();
}

void DaySummary::InitNumbers() {
  incomeCurTurn = day->CalculateMoneyEarned();
  incomeTotal = gm->money;
  customersServed = day->numOfCustomersServed;
  ingredientEarned = day->CalculateCurTurnIngredient();
}

void DaySummary::InitTexts() {
  tIncomeCurTurn->setText(std::to_string(incomeCurTurn));
  tIncomeTotal->setText(std::to_string(incomeTotal));
  tCustomersServed->setText(std::to_string(customersServed));
  for (std::size_t i = 0; i < tIngredientEarned.size(); ++i) {
    tIngredientEarned[i]->setText("(+" + std::to_string(ingredientEarned[i]) + ")");
    // The state's own array: after a recorded day it already holds the new totals.
    tIngredientTotal[i]->setText(std::to_string(gm->ingredientAmt[i]));
  }
}

void DaySummary::InitGauge() {
  for (std::size_t i = 0; i < tMoneyGoals.size(); ++i) {
    tMoneyGoals[i]->setText(std::to_string(gm->moneyGoals[i]));
    const bool reached = goalReached(gm->money, gm->moneyGoals, static_cast<int>(i));
    tGoalTiers[i]->setText(texts::get("summary.tier" + std::to_string(i + 1)));
    tGoalTiers[i]->color = reached ? reachedColour : aheadColour;
    goalMarks[i]->setActive(reached);
  }
  float h = gaugeFillHeight(goals, gm->moneyGoals, gm->money, cakeTiers(gm->money, gm->moneyGoals));
  // Above the third goal the fill would keep growing past the gauge; it stops at the top.
  h = std::min(h, gaugeBG->size.y);
  gaugeMask->setSize(100, h);
}

void DaySummary::OnContinueClick() {
  engine::loadScene(2);
}
