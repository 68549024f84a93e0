/*
 * Names the day's target on the assignment window: the builder makes a strip with an empty label,
 * and the first frame writes the words from the state's money and progress.
 */
#include "planning/day_target_line.h"

#include "engine/engine.h"
#include "planning/target_texts.h"
#include "rules/day_target.h"
#include "state/game_state.h"
#include "widgets/ui_kit.h"

void DayTargetLine::start() {
  line->setText(targettexts::beforeTheDay(dayTarget(state->money, state->progress)));
}

// The caller must set `state` on the returned component before its first frame.
DayTargetLine& buildDayTargetLine(engine::Object& window, engine::Object& frame) {
  engine::Panel& strip =
      ui::panel(frame, "dayTarget", {0, 312}, {1500, 52}, ui::palette::creamDeep, 26);
  ui::image(strip.object(), "icon", "ui/flag.svg", {-718, 0}, {40, 40}, 1.0f);
  auto& w = window.add<DayTargetLine>();
  w.line = &ui::label(strip.object(), "tDayTarget", "", {20, 0}, {1420, 48}, ui::textSize::small);
  w.line->bold = true;
  return w;
}
