/*
 * Fills the target tag and the best-day sticker once, when the summary starts. The builder makes
 * the widgets and sets the colours, but the day, state and records are handed in separately and
 * must be there before start runs. Only the records may be null.
 */
#include "planning/summary_badges.h"

#include "engine/engine.h"
#include "rules/day_target.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/record_keeper.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

void SummaryBadges::start() {
  // Both are hidden first, so the early return and a day without a target need no clearing of
  // their own.
  targetTag->object().setActive(false);
  bestDaySticker->setActive(false);
  if (!day->levelCompleted) return;  // left early: nothing was recorded
  const int earned = day->moneyEarned();
  const DayVerdict v = judgeRecordedDay(*state, earned);
  if (v.target.kind == DayTarget::Kind::onCourse) {
    const bool met = v.met();
    targetLabel->setText(met ? texts::format("summary.targetMet", {{"money", v.target.money}})
                             : texts::format("summary.targetMissed",
                                             {{"money", v.target.money}, {"short", v.shortBy()}}));
    targetTick->setActive(met);
    targetTag->fill = met ? metColour : missedColour;
    targetTag->object().setActive(true);
  }
  // Judged apart from the target, so a day without one can still earn the sticker; missing records
  // or no last day keep it off.
  bestDaySticker->setActive(records && records->lastDay && records->lastDay->beatBest);
}

SummaryBadges& buildSummaryBadges(engine::Object& window, engine::Object& incomeCard) {
  namespace pal = ui::palette;
  auto& b = window.add<SummaryBadges>();
  b.metColour = pal::mint;
  b.missedColour = pal::creamDeep;
  // Over the card's lower edge (the card is 310 x 190).
  b.targetTag = &ui::panel(incomeCard, "summaryTarget", {0, 95}, {380, 50}, pal::mint, 25);
  // The label ends at x 140, exactly where the tick begins, so long words do not run under it.
  b.targetLabel = &ui::label(b.targetTag->object(), "tSummaryTarget", "", {-18, 0}, {316, 46}, 26);
  b.targetLabel->bold = true;
  b.targetTick = &ui::image(b.targetTag->object(), "summaryTargetTick", "ui/check.svg", {158, 0},
                            {36, 36}, 1.0f)
                      .object();
  // Over the card's upper right corner.
  engine::Panel& sticker =
      ui::panel(incomeCard, "bestDaySticker", {110, -95}, {200, 50}, pal::strawberry, 25);
  ui::label(sticker.object(), "tBestDay", texts::get("summary.bestDay"), {0, 0}, {184, 46}, 26,
            pal::white)
      .bold = true;
  b.bestDaySticker = &sticker.object();
  return b;
}
