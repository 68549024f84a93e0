/*
 * Shows how much money is still missing for the first unreached goal in list order, or that all
 * goals are met.
 */
#include "scenes/summary_goal_hint.h"

#include <string>

#include "engine/ui_label.h"
#include "state/game_state.h"
#include "state/texts.h"

void SummaryGoalHint::start() {
  const GameState& gm = *GameState::gm;
  for (int goal : gm.moneyGoals) {
    // Money equal to a goal counts as reached: with 50 and goals 30, 50, 90 the hint says 40.
    if (gm.money < goal) {
      hint->setText(texts::format("summary.toNextGoal", {{"money", goal - gm.money}}));
      return;
    }
  }
  hint->setText(texts::get("summary.allGoals"));
}
