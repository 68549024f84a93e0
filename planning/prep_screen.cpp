#include "planning/prep_screen.h"

#include <string>

#include "engine/engine.h"
#include "rules/cake_rules.h"
#include "planning/ending_screen.h"
#include "rules/goal_rules.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "state/tuning.h"

namespace {

constexpr int kShopDayScene = 1;
constexpr int kMainMenuScene = 0;

void show(engine::Object* o, bool shown) {
  if (o) o->setActive(shown);
}

// Puts `o` where `marker` is; both are UI elements under the same parent.
void moveOnto(engine::Object& o, const engine::Object& marker) {
  auto* rect = o.get<engine::RectTransform>();
  auto* markerRect = marker.get<engine::RectTransform>();
  if (rect && markerRect) {
    rect->pos = markerRect->pos;
    rect->anchor = markerRect->anchor;
  } else {
    o.position = marker.position;
  }
}

}  // namespace

std::optional<int> dialogLineFor(int stamina) {
  if (stamina >= 0 && stamina <= 1) return 0;
  if (stamina >= 2 && stamina <= 4) return 1;
  if (stamina >= 5 && stamina <= 6) return 2;
  return std::nullopt;
}

void PrepScreen::start() {
  dialogText = {myText, oraText, pemText, tuvText, nisaText, kadoText};
  InitIngredientArrays();
  if (state->progress > tuning::lastDay) {
    ShowEnding();
    return;
  }
  InitBtn();
  InitData();
  InitLargeCake();
}

void PrepScreen::InitIngredientArrays() {
  ingBot = {&decorBot, &candyBot, nullptr, nullptr, &chocoBot, &creamBot};
  ingMid = {&decorMid, &candyMid, nullptr, nullptr, &chocoMid, &creamMid};
  ingTop = {&decorTop, &candyTop, &icTop, &cookieTop, &chocoTop, &creamTop};
}

void PrepScreen::InitBtn() {
  for (int i = 0; i < kCharCount; ++i) bChar[i]->onClick.add([this, i] { OnCharClick(i); });
  bContinue->onClick.add([this] { OnContinueClick(); });
  if (state->progress != tuning::finishedProgress)
    bBackToMain->onClick.add([this] { OnBackToMainClick(); });
}

void PrepScreen::InitData() {
  tDate->setText(texts::format("prep.day", {{"day", state->progress - 1}}));
  tIncome->setText(std::to_string(state->money));
  tCharDialog->setText("");
  InitMoneyGoal();
  for (int i = 0; i < kIngredientCount; ++i)
    tIngredient[i]->setText(std::to_string(state->ingredientAmt[i]));
  for (int c = 0; c < kCharCount; ++c)
    tStamina[c]->setText(std::to_string(state->stamina[c]) + "/" +
                         std::to_string(state->originalStamina));
  ShowIngredientHint(ingredientToSuggest(state->ingredientAmt));
}

void PrepScreen::ShowIngredientHint(std::optional<eIngredient> _ingredient) {
  iNextIngredient->object().setActive(_ingredient.has_value());
  if (!_ingredient) {
    tNextIngredient->setText(texts::get("prep.next.allFull"));
    return;
  }
  const int i = idx(*_ingredient);
  iNextIngredient->picture = spriteIng[i];
  const IngredientStep step = nextIngredientStep(*_ingredient, state->ingredientAmt[i]);
  using Effect = IngredientStep::Effect;
  switch (step.effect) {
    case Effect::full:
      tNextIngredient->setText(
          texts::format("prep.next.full", {{"ingredient", ingredientNames[i]}}));
      break;
    case Effect::candles:
      tNextIngredient->setText(texts::count("prep.next.candles", step.more));
      break;
    case Effect::sprinkles:
      tNextIngredient->setText(texts::get("prep.next.sprinkles"));
      break;
    case Effect::everyTier:
    case Effect::topOnly:
      tNextIngredient->setText(
          texts::get("prep.next." + std::string(ingredientName(*_ingredient))));
      break;
  }
}

void PrepScreen::InitMoneyGoal() {
  tNextGoal->setText(nextGoalText(state->money, state->moneyGoals));
}

void PrepScreen::OnCharClick(int _charIdx) {
  const std::optional<int> line = dialogLineFor(state->stamina[_charIdx]);
  const std::string& mood = line ? spriteMoods[_charIdx][*line] : std::string();
  iChar->picture = mood.empty() ? spriteChars[_charIdx] : mood;
  iChar->object().setActive(true);
  if (tCharBodyHint->object().activeSelf()) tCharBodyHint->object().setActive(false);
  for (engine::Object* cake : iCharCake) show(cake, false);
  show(iCharCake[_charIdx], true);
  iIng->picture = spriteIng[_charIdx];
  iIng->object().setActive(true);
  if (line) tCharDialog->setText(dialogText[_charIdx][*line]);
  // Friend i brings ingredient i.
  ShowIngredientHint(static_cast<eIngredient>(_charIdx));
}

void PrepScreen::OnContinueClick() {
  engine::loadScene(kShopDayScene);
}

void PrepScreen::OnBackToMainClick() {
  engine::loadScene(kMainMenuScene);
}

void PrepScreen::InitLargeCake() {
  const int layers = cakeTiers(state->money, state->moneyGoals);
  moveOnto(*cakeParentTransform, *cakeTierPos[cakeTierMarker(layers)]);
  show(cakeStand, layers > 0);
  if (layers == 0) {
    show(noCake, true);
    // The ending says it in its caption; the card's own words would repeat it.
    if (state->progress > tuning::lastDay)
      if (auto* text = noCake->getInChildren<engine::Label>()) text->object().setActive(false);
  }
  DisplayLayerIng(layers);
}

void PrepScreen::DisplayLayerIng(int _layerNum) {
  for (int t = 1; t <= _layerNum; ++t) {
    show(plainCake[t - 1], true);
    for (int i = 0; i < kIngredientCount; ++i) {
      const int a = state->ingredientAmt[i];
      if (a <= 0) continue;
      if (a <= kMaxDecorationAmount)
        engine::log("layer: " + std::to_string(t - 1) + ", ing: " +
                    ingredientName(static_cast<eIngredient>(i)) + ", amt: " + std::to_string(a));
      ShowIndiLayer(t, i, decorationAmount(a));
    }
  }
}

void PrepScreen::ShowIndiLayer(int _layerNum, int _ingIdx, int _ingAmt) {
  const DecorList* list = nullptr;
  switch (_layerNum) {
    case 1:
      list = ingTop[_ingIdx];
      break;
    case 2:
      list = ingMid[_ingIdx];
      break;
    case 3:
      list = ingBot[_ingIdx];
      break;
    default:
      return;
  }
  if (!list) return;
  const int n = shownDecorations(_layerNum, static_cast<eIngredient>(_ingIdx), _ingAmt);
  for (int k = 0; k < n && k < static_cast<int>(list->size()); ++k) show((*list)[k], true);
}

void PrepScreen::ShowEnding() {
  show(inventoryPanel, false);
  show(charPanel, false);
  if (cakeBG) cakeBG->setEnabled(false);
  show(cakeTitle, false);
  show(ingredientHint, false);
  EndingScreen* ending = engine::findObjectOfType<EndingScreen>();
  if (ending) {
    show(ending->endingTextFrame, true);
    show(ending->tableImage, true);
    if (cakeArea && ending->cakeOnTable) moveOnto(*cakeArea, *ending->cakeOnTable);
  }
  show(prepBG, false);
  if (ending && cakeTiers(state->money, state->moneyGoals) != 0) show(ending->particles, true);
  InitLargeCake();
  show(&bContinue->object(), false);
}
