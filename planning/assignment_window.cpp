#include "planning/assignment_window.h"

#include <algorithm>

#include "engine/engine.h"
#include "rules/assignment_rules.h"
#include "rules/goal_rules.h"
#include "screens/confirm_dialog.h"
#include "screens/shop_hud.h"
#include "shopday/day_controller.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "state/tuning.h"

namespace {

std::string staminaText(int stamina) {
  return texts::format("assign.stamina", {{"stamina", stamina}, {"max", tuning::originalStamina}});
}

// Today's stamina and tomorrow's after a day in `position`: "体力 6→4".
std::string forecastText(int stamina, WorkPosition position) {
  return texts::format("assign.forecast",
                       {{"today", stamina}, {"tomorrow", staminaTomorrow(stamina, position)}});
}

}  // namespace

void AssignmentWindow::start() {
  gm = day->state;
  publish("StartGame", [this] { startGame(); });
  initUI();
}

void AssignmentWindow::update() {
  if (assignPanel->activeSelf() && engine::input().actionPressed(engine::Action::back))
    onAssignBackClick();
}

void AssignmentWindow::initUI() {
  initBtn();
  initIncome();
  initCharData();
  for (int i = 0; i < kIngredientCount; ++i)
    ingredientNumLabels[i]->setText(std::to_string(gm->ingredientAmt[i]));
  initAssignPanel();
  initYesterday();
  refreshStamina();
}

void AssignmentWindow::initBtn() {
  startGameButton->onClick.add([this] { onStartGameClick(); });
  for (int i = 0; i < kSlotCount; ++i)
    positionButtons[i]->onClick.add([this, i] { onPositionClick(i); });
  // Keys pick a friend, then OK is one press away.
  for (int i = 0; i < 7; ++i) {
    pickButtons[i]->onClick.add([this, i] {
      onCharSelect(static_cast<Character>(i));
      engine::focus().focus(*confirmButton);
    });
  }
  confirmButton->onClick.add([this] {
    onConfirmClick();
    focusNextEmptySlot();
  });
  assignBackButton->onClick.add([this] { onAssignBackClick(); });
  yesterdayButton->onClick.add([this] { onYesterdayClick(); });
  settingsButton->onClick.add([this] { onSettingsClick(); });
}

void AssignmentWindow::initIncome() {
  totalIncomeLabel->setText(std::to_string(gm->money));
  nextGoalLabel->setText(nextGoalText(gm->money, gm->moneyGoals));
}

void AssignmentWindow::initCharData() {
  curViewChar_ = Character::none;
  charsAtPosition.fill(Character::none);
  charNotInUse.fill(true);
  // The assignment starts empty every day, whatever yesterday's was.
  gm->positions.fill(WorkPosition::none);
}

void AssignmentWindow::initAssignPanel() {
  // Each choice shows where a day in the slot being filled would leave it.
  const WorkPosition work = slotPosition(curSelectedPos_);
  for (int i = 0; i < kCharCount; ++i)
    panelStaminaLabels[i]->setText(forecastText(gm->stamina[i], work));
}

void AssignmentWindow::initYesterday() {
  yesterday = readDayPlan(engine::storage());
  if (yesterday && !isYesterdaysPlan(yesterday->day, gm->progress)) yesterday.reset();
  yesterdayButton->object().setActive(yesterday.has_value());
  yesterdayLabel->object().setActive(yesterday.has_value());
  guide->setActive(!yesterday);
  showYesterday();
}

void AssignmentWindow::showYesterday() {
  if (!yesterday) return;
  // A slot the plan cannot fill is named only while it is still open: once the player has
  // filled it, the plan has nothing left to say about it.
  std::vector<int> open;
  for (int s : yesterdayBlockedSlots())
    if (charsAtPosition[s] == Character::none) open.push_back(s);
  const bool changes = withYesterdaysPlan() != charsAtPosition;
  yesterdayButton->setInteractable(changes);
  if (open.empty()) {
    yesterdayLabel->setText(
        texts::get(changes ? "assign.yesterdayFits" : "assign.yesterdayInPlace"));
    return;
  }
  std::string slots;
  for (std::size_t k = 0; k < open.size(); ++k) {
    // Two slots of one job share a name: it is said once.
    if (k > 0 && slotPosition(open[k]) == slotPosition(open[k - 1])) continue;
    slots += (slots.empty() ? "" : texts::get("assign.listSeparator")) + slotNames[open[k]];
  }
  yesterdayLabel->setText(texts::format("assign.yesterdayBlocked", {{"slots", slots}}));
}

std::vector<int> AssignmentWindow::yesterdayBlockedSlots() const {
  std::vector<int> blocked;
  if (!yesterday) return blocked;
  for (int s = 0; s < kSlotCount; ++s)
    if (!canTakeSlot(gm->stamina[idx(yesterday->slots[s])], true, s)) blocked.push_back(s);
  return blocked;
}

std::array<Character, 6> AssignmentWindow::withYesterdaysPlan() const {
  std::array<Character, 6> planned = charsAtPosition;
  const std::vector<int> blocked = yesterdayBlockedSlots();
  const auto fills = [&blocked](int s) {
    return std::find(blocked.begin(), blocked.end(), s) == blocked.end();
  };
  for (int s = 0; s < kSlotCount; ++s)
    if (fills(s)) planned[s] = yesterday->slots[s];
  for (int s : blocked)
    for (int t = 0; t < kSlotCount; ++t)
      if (fills(t) && planned[s] == planned[t]) planned[s] = Character::none;
  return planned;
}

void AssignmentWindow::onYesterdayClick() {
  if (!yesterday) return;
  // In slot order: a friend taken from a later slot leaves it empty until that slot's turn.
  const std::array<Character, 6> planned = withYesterdaysPlan();
  for (int s = 0; s < kSlotCount; ++s) placeChar(planned[s], s);
}

void AssignmentWindow::refreshStamina() {
  for (int c = 0; c < kCharCount; ++c) {
    const int today = gm->stamina[c];
    const int slot = slotOf(static_cast<Character>(c));
    friendStaminaLabels[c]->setText(slot < 0 ? texts::format("assign.today", {{"today", today}})
                                             : forecastText(today, slotPosition(slot)));
    friendTags[c]->setActive(slot >= 0);
    if (slot >= 0) friendTags[c]->getInChildren<engine::Label>()->setText(slotTitles[slot]);
  }
  for (int s = 0; s < kSlotCount; ++s) {
    const Character c = charsAtPosition[s];
    slotStaminaLabels[s]->setText(
        c == Character::none ? "" : forecastText(gm->stamina[idx(c)], slotPosition(s)));
  }
}

int AssignmentWindow::slotOf(Character who) const {
  for (int s = 0; s < kSlotCount; ++s)
    if (who != Character::none && charsAtPosition[s] == who) return s;
  return -1;
}

std::optional<int> AssignmentWindow::slotAt(engine::Vec2 canvas) const {
  for (int s = 0; s < kSlotCount; ++s) {
    const auto* rect = slotCards[s]->get<engine::RectTransform>();
    if (rect && rect->screenRect().contains(canvas)) return s;
  }
  return std::nullopt;
}

bool AssignmentWindow::onFriendDrop(Character who, int slot) {
  if (who == Character::none || slot < 0 || slot >= kSlotCount) return false;
  // The same rule as picking: only the stamina decides, wherever the friend comes from.
  const bool allowed = canTakeSlot(gm->stamina[idx(who)], true, slot);
  dragHintLabel->color = allowed ? hintColour : refusedColour;
  dragHintLabel->setText(
      allowed ? texts::get("assign.dragHint")
              : texts::format("assign.dropRefused", {{"name", stringName[idx(who)]},
                                                     {"slot", slotNames[slot]},
                                                     {"need", slotStaminaNeeded(slot)}}));
  if (allowed) placeChar(who, slot);
  return allowed;
}

std::array<bool, 6> AssignmentWindow::checkCharAvailability() const {
  std::array<bool, 6> available{};
  for (int i = 0; i < kCharCount; ++i)
    available[i] = canTakeSlot(gm->stamina[i], charNotInUse[i], curSelectedPos_);
  return available;
}

void AssignmentWindow::initAssignInfo(int posIdx) {
  onCharSelect(charsAtPosition[posIdx]);
}

void AssignmentWindow::onPositionClick(int positionIdx) {
  curSelectedPos_ = positionIdx;
  initAssignInfo(positionIdx);
  assignPanel->setActive(true);
  initAssignPanel();
  const auto available = checkCharAvailability();
  for (int i = 0; i < kCharCount; ++i) pickButtons[i]->setInteractable(available[i]);
}

void AssignmentWindow::onCharSelect(Character who) {
  curViewChar_ = who;
  if (who == Character::none) {
    infoPanel->setActive(false);
    hintLabel->object().setActive(true);
    return;
  }
  const int c = idx(who);
  infoPanel->setActive(true);
  hintLabel->object().setActive(false);
  nameLabel->setText(stringName[c]);
  viewedStaminaLabel->setText(staminaText(gm->stamina[c]));
  charHeadImage->picture = spriteChars[c];
  for (engine::Image* cake : cakeImages) cake->object().setActive(false);
  cakeImages[c]->object().setActive(true);
  ingredientImage->picture = spriteIngre[c];
  ingredientNameLabel->setText(stringIngName[c]);
}

void AssignmentWindow::onConfirmClick() {
  placeChar(curViewChar_, curSelectedPos_);
  onAssignBackClick();
}

void AssignmentWindow::placeChar(Character who, int slot) {
  const int s = slot;
  const Character v = who;
  const Character o = charsAtPosition[s];
  if (o != Character::none) {
    charNotInUse[idx(o)] = true;
    gm->positions[idx(o)] = WorkPosition::none;
    pickButtons[idx(o)]->setInteractable(checkCharAvailability()[idx(o)]);
  }
  if (v != Character::none) {
    // A friend dragged from another slot leaves it empty.
    if (const int from = slotOf(v); from >= 0 && from != s) {
      charsAtPosition[from] = Character::none;
      positionImages[from]->picture = spriteChars[idx(Character::none)];
    }
    charNotInUse[idx(v)] = false;
    pickButtons[idx(v)]->setInteractable(false);
  }
  charsAtPosition[s] = v;
  if (v != Character::none) gm->positions[idx(v)] = slotPosition(s);
  positionImages[s]->picture = spriteChars[idx(v)];

  startGameButton->setInteractable(true);
  for (WorkPosition p : gm->positions)
    if (p == WorkPosition::none) startGameButton->setInteractable(false);
  refreshStamina();
  showYesterday();
}

void AssignmentWindow::focusNextEmptySlot() {
  for (int k = 1; k <= kSlotCount; ++k) {
    const int s = (curSelectedPos_ + k) % kSlotCount;
    if (charsAtPosition[s] == Character::none) {
      engine::focus().focus(*positionButtons[s]);
      return;
    }
  }
  if (startGameButton->interactable()) engine::focus().focus(*startGameButton);
}

void AssignmentWindow::onAssignBackClick() {
  assignPanel->setActive(false);
}

void AssignmentWindow::onSettingsClick() {
  day->hud->get<ShopHud>()->openSettings();
}

void AssignmentWindow::onStartGameClick() {
  checkNextTurnPlayability();
  // After the last day there is no next day to keep playable.
  if (gm->progress >= tuning::lastDay || nextRoundPlayable_) {
    startGame();
  } else {
    displayConfirmMessage();
  }
}

void AssignmentWindow::checkNextTurnPlayability() {
  nextRoundPlayable_ = nextDayPlayable(gm->stamina, gm->positions);
}

void AssignmentWindow::displayConfirmMessage() {
  engine::Object& dialog = engine::instantiate(messageWindow, &object());
  auto* confirm = dialog.getInChildren<ConfirmDialog>();
  confirm->confirmButton->object().setActive(false);
  // A notice with one button: cancel stands alone in the middle.
  confirm->cancelButton->object().get<engine::RectTransform>()->pos.x = 0;
  // Under the rule's own words, the slot that tomorrow could not fill.
  std::string message = texts::get("assign.problemText");
  const std::optional<int> slot = unfillableSlotTomorrow(gm->stamina, gm->positions);
  if (slot == 2)
    message += "\n" + texts::format("assign.tomorrowNoChef", {{"need", tuning::chefStaminaNeeded}});
  else if (slot)
    message +=
        "\n" + texts::format("assign.tomorrowNoWaiters", {{"need", tuning::waiterStaminaNeeded}});
  confirm->initUI(texts::get("assign.problemTitle"), message, "StartGame", &object());
}

void AssignmentWindow::startGame() {
  // Tomorrow can repeat today's plan in one tap.
  writeDayPlan(engine::storage(), DayPlan{gm->progress, charsAtPosition});
  day->open(gm->positions);
  object().setActive(false);
}
