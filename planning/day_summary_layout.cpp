// The day summary: the day's numbers, each ingredient's total and gain, and the money gauge
// with the three goals.
#include "planning/day_summary_layout.h"

#include <string>

#include "engine/engine.h"
#include "planning/day_summary.h"
#include "planning/summary_badges.h"
#include "planning/summary_goal_hint.h"
#include "state/character_texts.h"
#include "state/texts.h"
#include "state/tuning.h"
#include "widgets/pin_to_bottom.h"
#include "widgets/ui_kit.h"

namespace {

using engine::Object;
namespace pal = ui::palette;

// The gauge, layout units: its height, and the fill heights at the goals, proportional to the
// money goals so the fill tracks the money without jumps; above the third goal the last
// stretch fills the rest of the gauge.
constexpr float kGaugeHeight = 520, kThirdGoalHeight = 400;
// With y growing downwards, the gauge spans 40 - 260 = -220 at the top to 40 + 260 = 300 at the
// bottom.
constexpr float kGaugeX = 470, kGaugeY = 40;  // centre of the gauge in the frame

// Scales the money goals so that the third lands at 400. Were they 500, 1000 and 2000, one unit of
// money would be 0.2 high and the result 100, 200, 400 and 120, the last being the stretch left
// above the third goal. The third goal must not be zero, since it is the divisor.
std::array<float, 4> gaugeGoals() {
  const auto& g = tuning::moneyGoals;
  const float perMoney = kThirdGoalHeight / static_cast<float>(g[2]);
  return {perMoney * g[0], perMoney * g[1], kThirdGoalHeight, kGaugeHeight - kThirdGoalHeight};
}

// Returns the value label, not the card, so the caller can hand it to DaySummary. The "0" is only
// there until the window's first frame writes the real number.
engine::Label& statCard(Object& frame, const std::string& name, const std::string& caption,
                        const char* icon, float x) {
  engine::Panel& card = ui::panel(frame, name + "Card", {x, -250}, {310, 190}, pal::creamDeep, 30);
  ui::image(card.object(), "icon", icon, {-100, -44}, {60, 60}, 1.0f);
  ui::label(card.object(), "caption", caption, {30, -44}, {180, 50}, ui::textSize::body,
            pal::textSoft);
  engine::Label& value = ui::label(card.object(), name, "0", {0, 36}, {280, 90}, 68);
  value.bold = true;
  return value;
}

// The cards are 310 wide and their centres 330 apart, which leaves gaps of 20; the ingredient
// cells below use the same three columns.
void buildNumbers(DaySummary& w, Object& frame) {
  w.incomeCurTurnLabel =
      &statCard(frame, "tIncomeCurTurn", texts::get("summary.income"), "ui/coin.svg", -560);
  w.incomeTotalLabel =
      &statCard(frame, "tIncomeTotal", texts::get("summary.money"), "ui/coin.svg", -230);
  w.customersServedLabel =
      &statCard(frame, "tCustomersServed", texts::get("summary.served"), "ui/customer.svg", 100);
}

// Each cell's index is the ingredient's index, and the label arrays must keep it:
// DaySummary::initTexts() pairs label i with amount i.
void buildIngredients(DaySummary& w, Object& frame) {
  ui::label(frame, "ingredientsTitle", texts::get("summary.ingredients"), {-230, -100}, {400, 60},
            ui::textSize::heading)
      .bold = true;
  for (int i = 0; i < kIngredientCount; ++i) {
    // Three cells to a row: i = 4 gives column 1, so x = -560 + 330 = -230, and the second row, y
    // = 190.
    const float x = -560 + 330 * (i % 3);
    const float y = i < 3 ? 20 : 190;
    engine::Panel& cell =
        ui::panel(frame, "ingredient" + std::to_string(i), {x, y}, {310, 150}, pal::cream, 28);
    Object& c = cell.object();
    ui::image(c, "icon", "ingredients/" + std::string(texts::ingredientIds[i]) + ".svg", {-92, -8},
              {96, 96}, 1.0f);
    ui::label(c, "name", texts::ingredientName(i), {-78, 52}, {140, 40}, ui::textSize::small,
              pal::textSoft);
    engine::Label& total =
        ui::label(c, "tIngredientTotal" + std::to_string(i), "0", {40, -14}, {110, 72}, 56);
    total.bold = true;
    w.ingredientTotalLabels[i] = &total;
    engine::Label& gain = ui::label(c, "tIngredientEarned" + std::to_string(i), "(+0)", {100, 46},
                                    {110, 44}, ui::textSize::body, pal::mintDeep);
    gain.bold = true;
    w.ingredientEarnedLabels[i] = &gain;
  }
}

void buildGauge(DaySummary& w, Object& frame) {
  // Set before the loop below, which places the goal lines by these heights. DaySummary sizes the
  // fill from the same array, so moving a goal here moves both.
  w.goals = gaugeGoals();
  ui::label(frame, "gaugeTitle", texts::get("summary.goals"), {kGaugeX + 60, -330}, {300, 60},
            ui::textSize::heading)
      .bold = true;
  engine::Panel& bg =
      ui::panel(frame, "gaugeBG", {kGaugeX, kGaugeY}, {100, kGaugeHeight}, pal::creamDeep, 24);
  // DaySummary caps the fill at this rectangle's height, so a taller gauge needs no change there.
  w.gaugeBG = bg.object().get<engine::RectTransform>();

  // Anchored to the bottom centre of the gauge and built with no height; the window's first frame
  // sizes it from the money.
  Object& mask = ui::element(bg.object(), "gaugeMask", {0, 0}, {100, 0}, {0.5f, 1});
  auto& fill = mask.add<engine::Panel>();
  fill.fill = pal::strawberry;
  fill.stroke = pal::strawberryDeep;
  fill.strokeWidth = 4;
  fill.radius = 20;
  mask.add<PinToBottom>();
  w.gaugeMask = mask.get<engine::RectTransform>();

  for (int i = 0; i < 3; ++i) {
    // Heights count up from the gauge's bottom edge while y grows downwards, hence the
    // subtraction: the third goal lies at 40 + 260 - 400 = -100, which is 120 below the top edge.
    // The line is 140 wide on a gauge of 100, so it sticks out 20 on either side.
    const float y = kGaugeY + kGaugeHeight / 2 - w.goals[i];
    Object& goal = ui::element(frame, "goal" + std::to_string(i), {kGaugeX, y}, {140, 8});
    auto& line = goal.add<engine::Panel>();
    line.fill = pal::outline;
    line.radius = 4;
    ui::image(frame, "goalFlag" + std::to_string(i), "ui/flag.svg", {kGaugeX + 110, y - 6},
              {52, 52}, 1.0f);
    w.moneyGoalLabels[i] =
        &ui::label(frame, "tMoneyGoals" + std::to_string(i), "", {kGaugeX + 200, y - 4}, {130, 52},
                   36, pal::text, engine::HAlign::left);
    w.moneyGoalLabels[i]->bold = true;
    w.goalTierLabels[i] =
        &ui::label(frame, "tGoalTiers" + std::to_string(i), "", {kGaugeX + 210, y + 36}, {150, 40},
                   ui::textSize::small, pal::textSoft, engine::HAlign::left);
    w.goalTierLabels[i]->bold = true;
    // Built after the flag and a little to its right and below, so the check overlaps the flag's
    // corner.
    Object& mark = ui::image(frame, "goalMark" + std::to_string(i), "ui/check.svg",
                             {kGaugeX + 128, y + 10}, {34, 34}, 1.0f)
                       .object();
    mark.setActive(false);
    w.goalMarks[i] = &mark;
  }
  // initGauge() picks between these two for each tier label, so they have to be set before the
  // window's first frame.
  w.reachedColour = pal::mintDeep;
  w.aheadColour = pal::textSoft;
}

}  // namespace

// The result is not ready to run by itself: DaySummary::day is left null here and must be filled
// in before the first frame, because start() reads the state through it.
Object& buildDaySummary(Object* parent) {
  Object& root = ui::window(*parent, "wSummary", texts::get("summary.title"), {1560, 920});
  auto& w = root.add<DaySummary>();
  Object& frame = ui::frameOf(root);
  buildNumbers(w, frame);
  // Needs buildNumbers() to have run, as it finds the income card through the label made there.
  buildSummaryBadges(root, *w.incomeCurTurnLabel->object().parent());
  buildIngredients(w, frame);
  buildGauge(w, frame);
  engine::Panel& line = ui::panel(frame, "goalHint", {-230, 350}, {980, 120}, pal::creamDeep, 46);
  ui::image(line.object(), "icon", "ui/flag.svg", {-440, 0}, {56, 56}, 1.0f);
  root.add<SummaryGoalHint>().hint =
      &ui::label(line.object(), "tGoalHint", "", {30, 0}, {860, 108}, ui::textSize::heading);
  w.continueButton = &ui::button(frame, "bContinue", texts::get("summary.continue"), {560, 380},
                                 {340, 112}, ui::ButtonStyle::primary);
  w.continueButton->firstFocus = true;
  // Above the numbers, clear of the title ribbon: shown when an assist was on.
  w.assistLabel = &ui::label(frame, "tAssist", "", {-515, -398}, {490, 90}, ui::textSize::small,
                             pal::textSoft, engine::HAlign::left);
  // Has to start hidden: showAssists() only ever switches the label on, and returns early when no
  // assist was used.
  w.assistLabel->object().setActive(false);
  return root;
}
