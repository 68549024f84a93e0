#include "planning/assignment_window.h"

#include "engine/engine.h"
#include "rules/assignment_rules.h"
#include "rules/goal_rules.h"
#include "screens/confirm_dialog.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "state/tuning.h"

namespace {

std::string staminaText(int stamina) {
  return texts::format("assign.stamina", {{"stamina", stamina}, {"max", tuning::originalStamina}});
}

// Today's stamina and tomorrow's after a day in `position`: "体力 6→4".
std::string forecastText(int stamina, ePosition position) {
  return texts::format("assign.forecast",
                       {{"today", stamina}, {"tomorrow", staminaTomorrow(stamina, position)}});
}

}  // namespace

void AssignmentWindow::start() {
  gm = day->state;
  publish("StartGame", [this] { StartGame(); });
  InitUI();
}

void AssignmentWindow::InitUI() {
  InitBtn();
  InitIncome();
  InitCharData();
  for (int i = 0; i < kIngredientCount; ++i)
    tIngredientNum[i]->setText(std::to_string(gm->ingredientAmt[i]));
  InitAssignPanel();
  InitYesterday();
  RefreshStamina();
}

void AssignmentWindow::InitBtn() {
  bStartGame->onClick.add([this] { OnStartGameClick(); });
  for (int i = 0; i < kSlotCount; ++i)
    bPositions[i]->onClick.add([this, i] { OnPositionClick(i); });
  for (int i = 0; i < 7; ++i)
    bNeedAssign[i]->onClick.add([this, i] { OnCharSelect(static_cast<eChar>(i)); });
  bConfirm->onClick.add([this] { OnConfirmClick(); });
  bAssignBack->onClick.add([this] { OnAssignBackClick(); });
  bYesterday->onClick.add([this] { OnYesterdayClick(); });
}

void AssignmentWindow::InitIncome() {
  tTotalIncome->setText(std::to_string(gm->money));
  tNextGoal->setText(nextGoalText(gm->money, gm->moneyGoals));
}

void AssignmentWindow::InitCharData() {
  curViewChar = eChar::none;
  charsAtPosition.fill(eChar::none);
  charNotInUse.fill(true);
  // The assignment starts empty every day, whatever yesterday's was.
  gm->positions.fill(ePosition::none);
}

void AssignmentWindow::InitAssignPanel() {
  // Each choice shows where a day in the slot being filled would leave it.
  const ePosition work = slotPosition(curSelectedPos);
  for (int i = 0; i < kCharCount; ++i)
    tIndiStamina[i]->setText(forecastText(gm->stamina[i], work));
}

void AssignmentWindow::InitYesterday() {
  yesterday = readDayPlan(engine::storage());
  if (yesterday && !isYesterdaysPlan(yesterday->day, gm->progress)) yesterday.reset();
  bYesterday->object().setActive(yesterday.has_value());
  tYesterday->object().setActive(yesterday.has_value());
  guide->setActive(!yesterday);
  if (!yesterday) return;
  const std::vector<int> blocked = YesterdayBlockedSlots();
  if (blocked.empty()) {
    tYesterday->setText(texts::get("assign.yesterdayFits"));
    return;
  }
  std::string slots;
  for (std::size_t k = 0; k < blocked.size(); ++k) {
    // Two slots of one job share a name: it is said once.
    if (k > 0 && slotPosition(blocked[k]) == slotPosition(blocked[k - 1])) continue;
    slots += (slots.empty() ? "" : texts::get("assign.listSeparator")) + slotTitles[blocked[k]];
  }
  tYesterday->setText(texts::format("assign.yesterdayBlocked", {{"slots", slots}}));
}

std::vector<int> AssignmentWindow::YesterdayBlockedSlots() const {
  std::vector<int> blocked;
  if (!yesterday) return blocked;
  for (int s = 0; s < kSlotCount; ++s)
    if (!canTakeSlot(gm->stamina[idx(yesterday->slots[s])], true, s)) blocked.push_back(s);
  return blocked;
}

void AssignmentWindow::OnYesterdayClick() {
  if (!yesterday) return;
  for (int s = 0; s < kSlotCount; ++s) PlaceChar(eChar::none, s);
  // The slots today's stamina cannot fill stay empty for the player to choose.
  for (int s = 0; s < kSlotCount; ++s) {
    const eChar c = yesterday->slots[s];
    if (canTakeSlot(gm->stamina[idx(c)], true, s)) PlaceChar(c, s);
  }
}

void AssignmentWindow::RefreshStamina() {
  for (int c = 0; c < kCharCount; ++c) {
    const int today = gm->stamina[c];
    const int slot = SlotOf(static_cast<eChar>(c));
    tFriendStamina[c]->setText(slot < 0 ? texts::format("assign.today", {{"today", today}})
                                        : forecastText(today, slotPosition(slot)));
    friendTags[c]->setActive(slot >= 0);
    if (slot >= 0) friendTags[c]->getInChildren<engine::Label>()->setText(slotTitles[slot]);
  }
  for (int s = 0; s < kSlotCount; ++s) {
    const eChar c = charsAtPosition[s];
    tSlotStamina[s]->setText(
        c == eChar::none ? "" : forecastText(gm->stamina[idx(c)], slotPosition(s)));
  }
}

int AssignmentWindow::SlotOf(eChar _who) const {
  for (int s = 0; s < kSlotCount; ++s)
    if (_who != eChar::none && charsAtPosition[s] == _who) return s;
  return -1;
}

std::optional<int> AssignmentWindow::SlotAt(engine::Vec2 _canvas) const {
  for (int s = 0; s < kSlotCount; ++s) {
    const auto* rect = slotCards[s]->get<engine::RectTransform>();
    if (rect && rect->screenRect().contains(_canvas)) return s;
  }
  return std::nullopt;
}

bool AssignmentWindow::OnFriendDrop(eChar _who, int _slot) {
  if (_who == eChar::none || _slot < 0 || _slot >= kSlotCount) return false;
  // The same rule as picking: only the stamina decides, wherever the friend comes from.
  const bool allowed = canTakeSlot(gm->stamina[idx(_who)], true, _slot);
  tDragHint->color = allowed ? hintColour : refusedColour;
  tDragHint->setText(
      allowed ? texts::get("assign.dragHint")
              : texts::format("assign.dropRefused", {{"name", stringName[idx(_who)]},
                                                     {"slot", slotTitles[_slot]},
                                                     {"need", slotStaminaNeeded(_slot)}}));
  if (allowed) PlaceChar(_who, _slot);
  return allowed;
}

std::array<bool, 6> AssignmentWindow::CheckCharAvailability() const {
  std::array<bool, 6> available{};
  for (int i = 0; i < kCharCount; ++i)
    available[i] = canTakeSlot(gm->stamina[i], charNotInUse[i], curSelectedPos);
  return available;
}

void AssignmentWindow::InitAssignInfo(int _posIdx) {
  OnCharSelect(charsAtPosition[_posIdx]);
}

void AssignmentWindow::OnPositionClick(int _positionIdx) {
  curSelectedPos = _positionIdx;
  InitAssignInfo(_positionIdx);
  assignPanel->setActive(true);
  InitAssignPanel();
  const auto available = CheckCharAvailability();
  for (int i = 0; i < kCharCount; ++i) bNeedAssign[i]->interactable = available[i];
}

void AssignmentWindow::OnCharSelect(eChar _who) {
  curViewChar = _who;
  if (_who == eChar::none) {
    goInfo->setActive(false);
    tHint->object().setActive(true);
    return;
  }
  const int c = idx(_who);
  goInfo->setActive(true);
  tHint->object().setActive(false);
  tName->setText(stringName[c]);
  tStamina->setText(staminaText(gm->stamina[c]));
  iCharHead->picture = spriteChars[c];
  for (engine::Image* cake : iCake) cake->object().setActive(false);
  iCake[c]->object().setActive(true);
  iIngredient->picture = spriteIngre[c];
  tIngredientName->setText(stringIngName[c]);
}

void AssignmentWindow::OnConfirmClick() {
  PlaceChar(curViewChar, curSelectedPos);
  OnAssignBackClick();
}

void AssignmentWindow::PlaceChar(eChar _who, int _slot) {
  const int s = _slot;
  const eChar v = _who;
  const eChar o = charsAtPosition[s];
  if (o != eChar::none) {
    charNotInUse[idx(o)] = true;
    gm->positions[idx(o)] = ePosition::none;
    bNeedAssign[idx(o)]->interactable = CheckCharAvailability()[idx(o)];
  }
  if (v != eChar::none) {
    // A friend dragged from another slot leaves it empty.
    if (const int from = SlotOf(v); from >= 0 && from != s) {
      charsAtPosition[from] = eChar::none;
      iPositions[from]->picture = spriteChars[idx(eChar::none)];
    }
    charNotInUse[idx(v)] = false;
    bNeedAssign[idx(v)]->interactable = false;
  }
  charsAtPosition[s] = v;
  if (v != eChar::none) gm->positions[idx(v)] = slotPosition(s);
  iPositions[s]->picture = spriteChars[idx(v)];

  bStartGame->interactable = true;
  for (ePosition p : gm->positions)
    if (p == ePosition::none) bStartGame->interactable = false;
  RefreshStamina();
}

void AssignmentWindow::OnAssignBackClick() {
  assignPanel->setActive(false);
}

void AssignmentWindow::OnStartGameClick() {
  CheckNextTurnPlayability();
  // After the last day there is no next day to keep playable.
  if (gm->progress >= tuning::lastDay || nextRoundPlayable) {
    StartGame();
  } else {
    DisplayConfirmMessage();
  }
}

void AssignmentWindow::CheckNextTurnPlayability() {
  nextRoundPlayable = nextDayPlayable(gm->stamina, gm->positions);
}

void AssignmentWindow::DisplayConfirmMessage() {
  engine::Object& dialog = engine::instantiate(messageWindow, &object());
  auto* confirm = dialog.getInChildren<ConfirmDialog>();
  confirm->bConfirm->object().setActive(false);
  // A notice with one button: Cancel stands alone in the middle.
  confirm->bCancel->object().get<engine::RectTransform>()->pos.x = 0;
  // Under the rule's own words, the slot that tomorrow could not fill.
  std::string message = texts::get("assign.problemText");
  const std::optional<int> slot = unfillableSlotTomorrow(gm->stamina, gm->positions);
  if (slot == 2)
    message += "\n" + texts::format("assign.tomorrowNoChef", {{"need", tuning::chefStaminaNeeded}});
  else if (slot)
    message +=
        "\n" + texts::format("assign.tomorrowNoWaiters", {{"need", tuning::waiterStaminaNeeded}});
  confirm->InitUI(texts::get("assign.problemTitle"), message, "StartGame", &object());
}

void AssignmentWindow::StartGame() {
  // Tomorrow can repeat today's plan in one tap.
  writeDayPlan(engine::storage(), DayPlan{gm->progress, charsAtPosition});
  day->open(gm->positions);
  object().setActive(false);
}
