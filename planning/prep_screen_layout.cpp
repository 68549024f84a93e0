// The preparation screen: the day's figures and the ingredient stock across the top left, the
// friends and the character corner below them, the festival cake on the right, and Back and
// Continue at the foot.
#include "planning/prep_screen_layout.h"

#include <array>
#include <string>

#include "engine/engine.h"
#include "planning/prep_cake_layout.h"
#include "planning/prep_screen.h"
#include "planning/prep_texts.h"
#include "shopday/shop_colours.h"
#include "state/character_texts.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

using engine::Object;
using engine::Vec2;
namespace pal = ui::palette;

namespace {

// Centre and width together put the left column's panels between x -930 and 80, which clears the
// cake backdrop's left edge at 105; widening the column means moving the cake too.
constexpr float kLeftX = -425;  // centre of the left column
constexpr float kLeftWidth = 1010;
constexpr Vec2 kCakePos{505, 40};

// The kind is the tail of the file name and may itself hold an underscore: "portrait_tired" gives
// chars/<id>_portrait_tired.svg. The index c is not range-checked, so it must be below kCharCount.
std::string charPicture(int c, const char* kind) {
  return "chars/" + std::string(texts::charIds[c]) + "_" + kind + ".svg";
}

// One figure of the info panel: an icon, a caption and the value label.
engine::Label& infoCell(Object& panel, const std::string& name, const char* icon,
                        const std::string& caption, float x) {
  // The icon ends at x - 84 and both text boxes begin at x - 80, so moving or widening one means
  // shifting the other.
  ui::image(panel, name + "Icon", icon, {x - 120, 0}, {72, 72}, 1.0f);
  ui::label(panel, name + "Caption", caption, {x + 50, -26}, {260, 40}, ui::textSize::small,
            pal::textSoft, engine::HAlign::left);
  // Starts empty and is returned so that the caller can keep its address in PrepScreen; the icon
  // and the caption stay as built.
  engine::Label& value = ui::label(panel, name, "", {x + 50, 18}, {260, 56}, ui::textSize::heading,
                                   pal::text, engine::HAlign::left);
  value.bold = true;
  return value;
}

// The info panel belongs to the screen's background: the ending has no day figures.
void buildInfo(Object& background, PrepScreen& prep) {
  engine::Panel& panel = ui::panel(background, "infoPanel", {kLeftX, -455}, {kLeftWidth, 124});
  Object& p = panel.object();
  prep.infoPanel = &p;
  prep.dateLabel = &infoCell(p, "tDate", "ui/calendar.svg", texts::get("prep.dayOver"), -330);
  prep.incomeLabel = &infoCell(p, "tIncome", "ui/coin.svg", texts::get("prep.money"), 0);
  prep.nextGoalLabel = &infoCell(p, "tNextGoal", "ui/flag.svg", texts::get("prep.nextGoal"), 330);
}

void buildInventory(Object& root, PrepScreen& prep) {
  engine::Panel& panel = ui::panel(root, "inventoryPanel", {kLeftX, -285}, {kLeftWidth, 180});
  Object& p = panel.object();
  prep.inventoryPanel = &p;
  for (int i = 0; i < kIngredientCount; ++i) {
    // Cells are 150 wide on a pitch of 166, leaving gaps of 16. Indexes 0 to 5 give centres from
    // -415 to 415, so the row is centred and its outer edges at -490 and 490 stay inside the
    // panel.
    const float x = -415 + 166 * i;
    engine::Panel& cell =
        ui::panel(p, "ingredient" + std::to_string(i), {x, 0}, {150, 150}, pal::creamDeep, 24);
    Object& c = cell.object();
    ui::image(c, "icon", "ingredients/" + std::string(texts::ingredientIds[i]) + ".svg", {-28, -22},
              {80, 80}, 1.0f);
    engine::Label& amount =
        ui::label(c, "tIngredient" + std::to_string(i), "0", {42, -22}, {64, 60}, 44);
    amount.bold = true;
    prep.ingredientLabels[i] = &amount;
    ui::label(c, "name", texts::ingredientName(i), {0, 46}, {140, 40}, ui::textSize::small,
              pal::textSoft);
  }
}

// A friend's card: head, name and stamina; tapping it fills the character corner.
void buildCharButton(Object& panel, PrepScreen& prep, int c) {
  // Two rows of three: c = 4 lands at x -230, y 130. Cards of 148 by 232 leave 12 between columns
  // and 18 between rows, and the rings drawn round them use up part of that.
  const float x = -390 + 160 * (c % 3);
  const float y = c < 3 ? -120 : 130;
  engine::Button& b = ui::button(panel, "bChar" + std::to_string(c), "", {x, y}, {148, 232});
  Object& o = b.object();
  ui::image(o, "head", charPicture(c, "head"), {0, -42}, {124, 124}, 1.0f);
  ui::label(o, "name", texts::charName(c), {0, 38}, {140, 40}, ui::textSize::small);
  ui::image(o, "heart", "ui/heart.svg", {-36, 82}, {40, 40}, 1.0f);
  engine::Label& stamina =
      ui::label(o, "tStamina" + std::to_string(c), "", {18, 82}, {90, 44}, ui::textSize::body);
  stamina.bold = true;
  // The index is the friend's number. buildCardRings reads these pointers back, so every card has
  // to be stored before it runs.
  prep.friendButtons[c] = &b;
  prep.staminaLabels[c] = &stamina;
}

// A ring in the friend's colour round the card of the friend the corner is showing.
void buildCardRings(PrepScreen& prep) {
  // The rings are collected in a local array that the click handlers below copy, so the handlers
  // do not depend on this function's storage after it returns.
  std::array<Object*, kCharCount> rings{};
  for (int c = 0; c < kCharCount; ++c) {
    // The ring is 16 larger than the card each way, so it shows 8 beyond every edge. A changed
    // card size in buildCharButton needs the same change here.
    Object& ring = ui::element(prep.friendButtons[c]->object(), "selected", {0, 0}, {164, 248});
    auto& line = ring.add<engine::Panel>();
    // Zero alpha leaves only the stroke, so the card's picture and words show through.
    line.fill = {0, 0, 0, 0};
    line.stroke = shopcolours::charColour[c];
    line.strokeWidth = 8;
    // Half of the ring's 164 width, which makes its top and bottom full half circles.
    line.radius = 82;
    ring.setActive(false);
    rings[c] = &ring;
  }
  // A second loop is needed because the capture copies the array: a handler added in the first
  // loop would hold null for the rings not yet built, and would follow those nulls on a tap.
  for (int c = 0; c < kCharCount; ++c)
    prep.friendButtons[c]->onClick.add([rings, c] {
      // Sets all the rings on each tap, so the previous one goes out without being remembered, and
      // tapping the same friend again changes nothing.
      for (int k = 0; k < kCharCount; ++k) rings[k]->setActive(k == c);
    });
}

// The corner beside the cards: a speech bubble, the tapped friend's picture, their cake and
// their ingredient.
void buildCorner(Object& panel, PrepScreen& prep) {
  // Spans x 15 to 485 in the panel, just right of the last card column, which ends at 4.
  Object& corner = ui::element(panel, "charBodyContainer", {250, 20}, {470, 560});
  prep.charBodyContainer = &corner;
  ui::panel(corner, "bubble", {0, -180}, {450, 190}, pal::white, 36);
  // Shares its place and width with the hint below, so only one of the two may hold visible text
  // at a time; this one begins empty.
  engine::Label& dialog =
      ui::label(corner, "tCharDialog", "", {0, -180}, {410, 170}, ui::textSize::small);
  prep.charDialogLabel = &dialog;
  // Until a friend is tapped the bubble holds the hint.
  engine::Label& hint = ui::label(corner, "tCharBodyHint", texts::get("prep.tapHint"), {0, -180},
                                  {410, 170}, ui::textSize::body, pal::textSoft);
  prep.charBodyHintLabel = &hint;

  // Built without a picture and hidden, so nothing is drawn here before a friend is chosen. The
  // last argument equals the box's width over its height, 272 / 340 = 0.8.
  engine::Image& body = ui::image(corner, "iChar", "", {20, 104}, {272, 340}, 0.8f);
  body.object().setActive(false);
  prep.charImage = &body;
  for (int c = 0; c < kCharCount; ++c) {
    // The cakes all sit on one spot, so at most one should be active. The ratio 90 / 80 matches
    // the 126 by 112 box, both 1.125.
    engine::Image& cake = ui::image(corner, "iCharCake" + std::to_string(c),
                                    "food/" + std::string(texts::charIds[c]) + "_cake.svg",
                                    {-168, 220}, {126, 112}, 90.0f / 80.0f);
    cake.object().setActive(false);
    prep.friendCakes[c] = &cake.object();
  }
  engine::Image& ing = ui::image(corner, "iIng", "", {180, 220}, {100, 100}, 1.0f);
  ing.object().setActive(false);
  prep.viewedIngredientImage = &ing;
  for (int c = 0; c < kCharCount; ++c) {
    prep.spriteChars[c] = charPicture(c, "portrait");
    // The order must follow dialogLineFor: 0 tired, 1 busy, 2 the plain portrait. With stamina 3,
    // for example, the line index is 1 and the matching face is the busy one.
    prep.spriteMoods[c] = {charPicture(c, "portrait_tired"), charPicture(c, "portrait_busy"),
                           charPicture(c, "portrait")};
    // Looks the ingredient up by the friend's number, so Character and Ingredient must keep
    // matching orders; reordering one alone would give friends the wrong ingredient.
    prep.spriteIng[c] = "ingredients/" + std::string(texts::ingredientIds[c]) + ".svg";
  }
}

void buildCharPanel(Object& root, PrepScreen& prep) {
  engine::Panel& panel = ui::panel(root, "charPanel", {kLeftX, 125}, {kLeftWidth, 600});
  Object& p = panel.object();
  prep.charPanel = &p;
  ui::label(p, "charTitle", texts::get("prep.staminaTitle"), {-230, -265}, {440, 50},
            ui::textSize::body)
      .bold = true;
  // The cards come first because the rings are attached to the buttons stored by this loop.
  for (int c = 0; c < kCharCount; ++c) buildCharButton(p, prep, c);
  buildCardRings(prep);
  buildCorner(p, prep);
}

void setDialogLines(PrepScreen& prep) {
  // The pointers must stand in Character order, because the position c also selects the friend's
  // id in the text key. Swapping two entries would make friends speak each other's lines.
  std::array<std::array<std::string, 3>*, kCharCount> lines{
      &prep.myText, &prep.oraText, &prep.pemText, &prep.tuvText, &prep.nisaText, &prep.kadoText};
  for (int c = 0; c < kCharCount; ++c)
    for (int k = 0; k < 3; ++k) (*lines[c])[k] = preptexts::dialogLine(c, k);
}

void buildCakeBackdrop(Object& root, PrepScreen& prep) {
  prep.cakeBG = &ui::image(root, "cakeBG", "prep/cake_bg.svg", {kCakePos.x, -10}, {800, 800}, 1.0f);
  Object& title = ui::element(root, "cakeTitle", {kCakePos.x, -440}, {600, 120});
  ui::image(title, "ribbon", "ui/ribbon.svg", {0, 0}, {600, 120});
  engine::Label& text = ui::label(title, "text", texts::get("prep.cakeTitle"), {0, -8}, {400, 58},
                                  ui::textSize::heading, pal::white);
  text.bold = true;
  prep.cakeTitle = &title;
}

// One line under the cake on what more of an ingredient would add to it.
void buildIngredientHint(Object& root, PrepScreen& prep) {
  // The pill reaches down to y 410 while Continue, below it, begins at 414, so there is no room
  // for a taller one without moving the button.
  engine::Panel& pill =
      ui::panel(root, "ingredientHint", {kCakePos.x, 362}, {800, 96}, pal::cream, 32);
  pill.stroke = pal::outline;
  pill.strokeWidth = 3;
  prep.ingredientHint = &pill.object();
  // The icon ends at -326 and the label begins at -320 within the pill. It has no picture yet;
  // PrepScreen sets both later.
  prep.nextIngredientImage =
      &ui::image(pill.object(), "iNextIngredient", "", {-350, 0}, {48, 48}, 1.0f);
  prep.nextIngredientLabel = &ui::label(pill.object(), "tNextIngredient", "", {30, 0}, {700, 84},
                                        ui::textSize::small, pal::text);
  // These are copies of the names as they read when the screen is built, so a later change of
  // language does not reach them by itself.
  for (int i = 0; i < kIngredientCount; ++i) prep.ingredientNames[i] = texts::ingredientName(i);
}

}  // namespace

// Has to be called before the other builders, which take the returned reference and fill in its
// widget pointers. Until they have run, those pointers are null.
PrepScreen& addPrepScreen(Object& root) {
  PrepScreen& prep = root.add<PrepScreen>();
  setDialogLines(prep);
  return prep;
}

void buildPrepPanels(Object& root, PrepScreen& prep) {
  Object& prepBG = ui::stretched(root, "prepBG");
  ui::image(prepBG, "picture", "prep/bg.svg", {0, 0}, {engine::canvasWidth, engine::canvasHeight});
  prep.prepBG = &prepBG;

  // Placed under prepBG, so hiding the background takes the day's figures with it. The stock and
  // the friends hang from the root and have to be hidden through their own pointers.
  buildInfo(prepBG, prep);
  buildInventory(root, prep);
  buildCharPanel(root, prep);
  buildCakeBackdrop(root, prep);
}

void buildPrepCake(Object& root, PrepScreen& prep) {
  // The cake goes in before the hint, so the pill is drawn over it where the two meet.
  buildCake(root, prep, kCakePos, prepCakeScale);
  buildIngredientHint(root, prep);
}

void buildPrepButtons(Object& root, PrepScreen& prep) {
  prep.backToMainButton =
      &ui::button(root, "bBackToMain", texts::get("prep.backToMain"), {-770, 478}, {320, 100});
  prep.continueButton = &ui::button(root, "bContinue", texts::get("prep.nextDay"), {700, 470},
                                    {420, 112}, ui::ButtonStyle::primary);
  prep.continueButton->firstFocus = true;
}
