#include "screens/day_target_tag.h"

#include "engine/engine.h"
#include "rules/day_target.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

void DayTargetTag::start() {
  // Worked out before the day is recorded: the state still holds the money it began with.
  const DayTarget t = dayTarget(state->money, state->progress);
  if (t.kind != DayTarget::Kind::onCourse) {
    object().setActive(false);
    return;
  }
  target_ = t.money;
  label->setText(texts::format("target.tag", {{"money", target_}}));
  showEarned(day->moneyEarned());
  // The HUD and the day are built and removed with the shop scene together.
  day->events.customerServed.add([this](int, int money) { showEarned(money); });
}

void DayTargetTag::showEarned(int money) {
  const bool met = money >= target_;
  tick->setActive(met);
  plate->fill = met ? metColour : aheadColour;
}

DayTargetTag& buildDayTargetTag(engine::Object& moneyPill) {
  namespace pal = ui::palette;
  // Hanging from the pill's lower edge (the pill is 96 high); drawn with the top bar, under
  // the windows of the HUD.
  engine::Panel& plate = ui::panel(moneyPill, "dayTargetTag", {0, 60}, {230, 44}, pal::butter, 22);
  auto& tag = plate.object().add<DayTargetTag>();
  tag.plate = &plate;
  tag.aheadColour = pal::butter;
  tag.metColour = pal::mint;
  ui::image(plate.object(), "icon", "ui/flag.svg", {-88, 0}, {34, 34}, 1.0f);
  tag.label = &ui::label(plate.object(), "tDayTargetTag", "", {6, 0}, {146, 40}, 26);
  tag.label->bold = true;
  tag.tick =
      &ui::image(plate.object(), "dayTargetTick", "ui/check.svg", {92, 0}, {32, 32}, 1.0f).object();
  tag.tick->setActive(false);
  return tag;
}
