/*
 * Tries the finished day's target first, then the festival, then the money goals, and stops at the
 * first that gives a line.
 */
#include "planning/summary_goal_hint.h"

#include <optional>

#include "engine/ui_label.h"
#include "planning/target_texts.h"
#include "rules/day_target.h"
#include "rules/goal_rules.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/texts.h"

void SummaryGoalHint::start() {
  const GameState& gm = *state;
  if (day && day->levelCompleted) {
    const DayVerdict verdict = judgeRecordedDay(gm, day->moneyEarned());
    // No line here, as after the last day, falls through to the checks below.
    if (const std::optional<std::string> line = targettexts::afterTheDay(verdict)) {
      hint->setText(*line);
      return;
    }
  }
  if (campaignOver(gm.progress)) {
    // No day is left to earn in: the line looks forward to the festival instead.
    const int tiers = cakeTiers(gm.money, gm.moneyGoals);
    hint->setText(tiers == 0 ? texts::get("summary.festivalNoCake")
                             : texts::format("summary.festival", {{"tiers", tiers}}));
    return;
  }
  // With 420 held and the next goal at 500, the line says 80.
  if (const std::optional<int> goal = nextMoneyGoal(gm.money, gm.moneyGoals))
    hint->setText(texts::format("summary.toNextGoal", {{"money", *goal - gm.money}}));
  else
    hint->setText(texts::get("summary.allGoals"));
}
