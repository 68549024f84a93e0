#include "scenes/summary_goal_hint.h"

#include <string>

#include "engine/ui_label.h"
#include "state/game_state.h"

void SummaryGoalHint::start() {
  const GameState& gm = *GameState::gm;
  for (int goal : gm.moneyGoals) {
    if (gm.money < goal) {
      hint->setText("再赚 " + std::to_string(goal - gm.money) + " 就能达成下一个目标！");
      return;
    }
  }
  hint->setText("三个目标全部达成，蛋糕节就等你啦！");
}
