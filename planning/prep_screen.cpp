/*
 * Runs the preparation scene between shop days, and the ending that shares it. The first frame
 * gathers the decoration lists, then branches on the day counter: past the last day it turns the
 * scene into the ending, otherwise it hooks up the buttons, writes the numbers and draws the cake.
 * Both branches draw the cake with the same code, from the money for its tiers and the ingredient
 * amounts for its decorations. After that only clicks change the screen, by showing a friend or
 * loading another scene.
 */
#include "planning/prep_screen.h"

#include <string>

#include "engine/engine.h"
#include "planning/ending_screen.h"
#include "rules/cake_rules.h"
#include "rules/goal_rules.h"
#include "state/game_state.h"
#include "state/texts.h"
#include "state/tuning.h"

namespace {

constexpr int kShopDayScene = 1;
constexpr int kMainMenuScene = 0;

// Accepts null, so an optional piece the scene's builder left out is simply skipped.
void show(engine::Object* o, bool shown) {
  if (o) o->setActive(shown);
}

// Puts `o` where `marker` is; both are UI elements under the same parent.
void moveOnto(engine::Object& o, const engine::Object& marker) {
  // The position is an offset from the anchor, so both are copied; the position alone would land
  // elsewhere when the two anchors differ.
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
  // Comes before the ending's branch because showEnding() draws the cake through these lists too.
  initIngredientArrays();
  if (state->progress > tuning::lastDay) {
    showEnding();
    return;
  }
  initBtn();
  initData();
  initLargeCake();
}

void PrepScreen::initIngredientArrays() {
  // Slots follow the ingredient index. Ice cream and cookies decorate the top tier alone, so the
  // lower tiers hold null there, which showLayer() skips.
  ingBot = {&decorBot, &candyBot, nullptr, nullptr, &chocoBot, &creamBot};
  ingMid = {&decorMid, &candyMid, nullptr, nullptr, &chocoMid, &creamMid};
  ingTop = {&decorTop, &candyTop, &icTop, &cookieTop, &chocoTop, &creamTop};
}

void PrepScreen::initBtn() {
  for (int i = 0; i < kCharCount; ++i) friendButtons[i]->onClick.add([this, i] { onCharClick(i); });
  continueButton->onClick.add([this] { onContinueClick(); });
  if (state->progress != tuning::finishedProgress)
    backToMainButton->onClick.add([this] { onBackToMainClick(); });
}

void PrepScreen::initData() {
  // The counter runs one ahead of the day shown: progress 5 prints day 4.
  dateLabel->setText(texts::format("prep.day", {{"day", state->progress - 1}}));
  incomeLabel->setText(std::to_string(state->money));
  charDialogLabel->setText("");
  initMoneyGoal();
  for (int i = 0; i < kIngredientCount; ++i)
    ingredientLabels[i]->setText(std::to_string(state->ingredientAmt[i]));
  for (int c = 0; c < kCharCount; ++c)
    staminaLabels[c]->setText(std::to_string(state->stamina[c]) + "/" +
                              std::to_string(state->originalStamina));
  // Opens with the ingredient the rules suggest; a click on a friend later replaces it with that
  // friend's own.
  showIngredientHint(ingredientToSuggest(state->ingredientAmt));
}

// An empty value means there is nothing left to suggest: the picture is hidden and the text says
// so. The picture is switched on again here as soon as an ingredient is given.
void PrepScreen::showIngredientHint(std::optional<Ingredient> ingredient) {
  nextIngredientImage->object().setActive(ingredient.has_value());
  if (!ingredient) {
    nextIngredientLabel->setText(texts::get("prep.next.allFull"));
    return;
  }
  const int i = idx(*ingredient);
  nextIngredientImage->picture = spriteIng[i];
  const IngredientStep step = nextIngredientStep(*ingredient, state->ingredientAmt[i]);
  using Effect = IngredientStep::Effect;
  switch (step.effect) {
    case Effect::full:
      nextIngredientLabel->setText(
          texts::format("prep.next.full", {{"ingredient", ingredientNames[i]}}));
      break;
    case Effect::candles:
      nextIngredientLabel->setText(texts::count("prep.next.candles", step.more));
      break;
    case Effect::sprinkles:
      nextIngredientLabel->setText(texts::get("prep.next.sprinkles"));
      break;
    // Both effects take their words from a text named after the ingredient, so each ingredient
    // that can have them needs its own "prep.next." entry.
    case Effect::everyTier:
    case Effect::topOnly:
      nextIngredientLabel->setText(
          texts::get("prep.next." + std::string(ingredientName(*ingredient))));
      break;
  }
}

void PrepScreen::initMoneyGoal() {
  nextGoalLabel->setText(nextGoalText(state->money, state->moneyGoals));
}

void PrepScreen::onCharClick(int charIdx) {
  const std::optional<int> line = dialogLineFor(state->stamina[charIdx]);
  // The conditional yields a temporary string, which the reference keeps alive to the end of the
  // function.
  const std::string& mood = line ? spriteMoods[charIdx][*line] : std::string();
  charImage->picture = mood.empty() ? spriteChars[charIdx] : mood;
  charImage->object().setActive(true);
  if (charBodyHintLabel->object().activeSelf()) charBodyHintLabel->object().setActive(false);
  // Hides every friend's cake before showing one, so there is no need to remember who was clicked
  // last.
  for (engine::Object* cake : friendCakes) show(cake, false);
  show(friendCakes[charIdx], true);
  viewedIngredientImage->picture = spriteIng[charIdx];
  viewedIngredientImage->object().setActive(true);
  if (line) charDialogLabel->setText(dialogText[charIdx][*line]);
  // Friend i brings ingredient i.
  showIngredientHint(static_cast<Ingredient>(charIdx));
}

void PrepScreen::onContinueClick() {
  engine::loadScene(kShopDayScene);
}

void PrepScreen::onBackToMainClick() {
  engine::loadScene(kMainMenuScene);
}

void PrepScreen::initLargeCake() {
  const int layers = cakeTiers(state->money, state->moneyGoals);
  // Tiers keep their places from the full cake, so the whole root is lowered for a smaller one.
  // The layout sets the first marker 168 units below the third; without the move a lone top tier
  // would float above the stand.
  moveOnto(*cakeParentTransform, *cakeTierPos[cakeTierMarker(layers)]);
  show(cakeStand, layers > 0);
  if (layers == 0) {
    show(noCake, true);
    // The ending says it in its caption; the card's own words would repeat it.
    if (state->progress > tuning::lastDay)
      if (auto* text = noCake->getInChildren<engine::Label>()) text->object().setActive(false);
  }
  displayLayerIngredients(layers);
}

// Tier 1 is the top one and the cake grows downwards: layerNum 2 shows the top and middle tiers.
// Each shown tier is decorated from the same ingredient amounts, and zero layers draws nothing.
void PrepScreen::displayLayerIngredients(int layerNum) {
  for (int t = 1; t <= layerNum; ++t) {
    show(plainCake[t - 1], true);
    for (int i = 0; i < kIngredientCount; ++i) {
      const int a = state->ingredientAmt[i];
      if (a <= 0) continue;
      // This limits only the log; larger amounts still go through decorationAmount() and are
      // drawn.
      if (a <= kMaxDecorationAmount)
        engine::log("layer: " + std::to_string(t - 1) + ", ing: " +
                    ingredientName(static_cast<Ingredient>(i)) + ", amt: " + std::to_string(a));
      showLayer(t, i, decorationAmount(a));
    }
  }
}

void PrepScreen::showLayer(int layerNum, int ingIdx, int ingAmt) {
  const DecorList* list = nullptr;
  switch (layerNum) {
    case 1:
      list = ingTop[ingIdx];
      break;
    case 2:
      list = ingMid[ingIdx];
      break;
    case 3:
      list = ingBot[ingIdx];
      break;
    default:
      return;
  }
  if (!list) return;
  const int n = shownDecorations(layerNum, static_cast<Ingredient>(ingIdx), ingAmt);
  // Also bounded by the list, since lists differ in length: the middle tier has a single sprinkles
  // picture, so a count of 3 shows one. Side rows list their centre picture first, so a count of 1
  // decorates the front.
  for (int k = 0; k < n && k < static_cast<int>(list->size()); ++k) show((*list)[k], true);
}

// Clears away the preparation panels and moves the cake area, with stand and tiers inside it, onto
// the festival table. Without an EndingScreen in the scene the cake is still drawn, in its usual
// place.
void PrepScreen::showEnding() {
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
  // Uncovers the ending's own background, which lies behind this one.
  show(prepBG, false);
  // Confetti needs at least one tier; a festival without a cake gets the table and caption only.
  if (ending && cakeTiers(state->money, state->moneyGoals) != 0) show(ending->particles, true);
  initLargeCake();
  show(&continueButton->object(), false);
}
