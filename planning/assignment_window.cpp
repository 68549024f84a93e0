#include "planning/assignment_window.h"

#include "engine/engine.h"
#include "planning/assignment_rules.h"
#include "planning/goal_rules.h"
#include "screens/confirm_dialog.h"
#include "shopday/day_controller.h"
#include "shopday/decor_manager.h"
#include "shopday/waiter.h"
#include "shopday/waiter_commands.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "state/tuning.h"

namespace {

std::string staminaText(int stamina) {
  return texts::format("assign.stamina", {{"stamina", stamina}, {"max", tuning::originalStamina}});
}

}  // namespace

void AssignmentWindow::start() {
  gm = GameState::gm;
  level = DayController::level;
  publish("StartGame", [this] { StartGame(); });
  InitUI();
}

void AssignmentWindow::InitUI() {
  InitBtn();
  InitIncome();
  InitCharData();
  for (int i = 0; i < kIngredientCount; ++i)
    tIngredientNum[i]->setText(std::to_string((*gm->ingredientAmt)[i]));
  InitAssignPanel();
}

void AssignmentWindow::InitBtn() {
  bStartGame->onClick.add([this] { OnStartGameClick(); });
  for (int i = 0; i < kSlotCount; ++i)
    bPositions[i]->onClick.add([this, i] { OnPositionClick(i); });
  for (int i = 0; i < 7; ++i)
    bNeedAssign[i]->onClick.add([this, i] { OnCharSelect(static_cast<eChar>(i)); });
  bConfirm->onClick.add([this] { OnConfirmClick(); });
  bAssignBack->onClick.add([this] { OnAssignBackClick(); });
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
  for (int i = 0; i < kCharCount; ++i) tIndiStamina[i]->setText(staminaText((*gm->stamina)[i]));
}

std::array<bool, 6> AssignmentWindow::CheckCharAvailability() const {
  std::array<bool, 6> available{};
  for (int i = 0; i < kCharCount; ++i)
    available[i] = canTakeSlot((*gm->stamina)[i], charNotInUse[i], curSelectedPos);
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

void AssignmentWindow::OnCharSelect(eChar _char) {
  curViewChar = _char;
  if (_char == eChar::none) {
    goInfo->setActive(false);
    tHint->object().setActive(true);
    return;
  }
  const int c = idx(_char);
  goInfo->setActive(true);
  tHint->object().setActive(false);
  tName->setText(stringName[c]);
  tStamina->setText(staminaText((*gm->stamina)[c]));
  iCharHead->picture = spriteChars[c];
  for (engine::Image* cake : iCake) cake->object().setActive(false);
  iCake[c]->object().setActive(true);
  iIngredient->picture = spriteIngre[c];
  tIngredientName->setText(stringIngName[c]);
}

void AssignmentWindow::OnConfirmClick() {
  const int s = curSelectedPos;
  const eChar v = curViewChar;
  const eChar o = charsAtPosition[s];
  if (o != eChar::none) {
    charNotInUse[idx(o)] = true;
    gm->positions[idx(o)] = ePosition::none;
    bNeedAssign[idx(o)]->interactable = CheckCharAvailability()[idx(o)];
  }
  if (v != eChar::none) {
    charNotInUse[idx(v)] = false;
    bNeedAssign[idx(v)]->interactable = false;
  }
  charsAtPosition[s] = v;
  if (v != eChar::none) gm->positions[idx(v)] = slotPosition(s);
  iPositions[s]->picture = spriteChars[idx(v)];

  bStartGame->interactable = true;
  for (ePosition p : gm->positions)
    if (p == ePosition::none) bStartGame->interactable = false;
  OnAssignBackClick();
}

void AssignmentWindow::OnAssignBackClick() {
  assignPanel->setActive(false);
}

void AssignmentWindow::OnStartGameClick() {
  CheckNextTurnPlayability();
  // After the last day there is no next day to keep playable.
  if (gm->progress > 9 || nextRoundPlayable) {
    StartGame();
  } else {
    DisplayConfirmMessage();
  }
}

void AssignmentWindow::CheckNextTurnPlayability() {
  nextRoundPlayable = nextDayPlayable(*gm->stamina, gm->positions);
}

void AssignmentWindow::DisplayConfirmMessage() {
  engine::Object& dialog = engine::instantiate(gm->pMessageWnd, &object());
  auto* confirm = dialog.getInChildren<ConfirmDialog>();
  confirm->bConfirm->object().setActive(false);
  // A notice with one button: Cancel stands alone in the middle.
  confirm->bCancel->object().get<engine::RectTransform>()->pos.x = 0;
  confirm->InitUI(texts::get("assign.problemTitle"), texts::get("assign.problemText"), "StartGame",
                  &object());
}

void AssignmentWindow::StartGame() {
  WaiterCommands* player = WaiterCommands::player;
  int j = 0, r = 0;
  for (int k = 0; k < kCharCount; ++k) {
    const eChar c = static_cast<eChar>(k);
    switch (gm->positions[k]) {
      case ePosition::waiter: {
        level->waiterChars[j] = c;
        engine::Object* marker = player->waiterTargetPos[j];
        engine::Object& figure = engine::instantiateAt(gm->pWaiters[k], marker->worldPosition());
        Waiter* waiter = figure.getInChildren<Waiter>();
        level->waiter[j] = waiter;
        waiter->target = marker;
        ++j;
        break;
      }
      case ePosition::chef:
        level->chefChar = c;
        break;
      case ePosition::rest:
        level->restChar[r++] = c;
        break;
      case ePosition::explorer:
        level->exploreChar = c;
        break;
      case ePosition::none:
        break;
    }
  }
  level->levelStarted = true;
  DecorManager::decor->SetNeonSignColor(level->waiterChars[0], level->waiterChars[1]);
  DecorManager::decor->SetMenuSignContent(level->chefChar);
  level->StartGame();
  object().setActive(false);
}
