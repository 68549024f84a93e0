#include "planning/album_screen_layout.h"

#include <string>

#include "engine/engine.h"
#include "planning/album_screen.h"
#include "state/character_texts.h"
#include "state/texts.h"
#include "widgets/ui_kit.h"

using engine::Object;
namespace pal = ui::palette;

namespace {

// Canvas offsets from the centre: the card stands left of the cake, the buttons right of it.
constexpr engine::Vec2 kCardAt{-640, 30}, kCardSize{560, 760};
constexpr float kButtonsX = 680;

// One figure of the card: an icon, its caption and its value.
engine::Label& figureRow(Object& card, const std::string& name, const char* icon,
                         const std::string& caption, float y) {
  ui::image(card, name + "Icon", icon, {-225, y}, {56, 56}, 1.0f);
  ui::label(card, name + "Caption", caption, {-112, y}, {150, 50}, ui::textSize::small,
            pal::textSoft, engine::HAlign::left);
  engine::Label& value =
      ui::label(card, name, "", {118, y}, {290, 56}, 40, pal::text, engine::HAlign::left);
  value.bold = true;
  return value;
}

void buildTitle(AlbumScreen& a, Object& panel) {
  engine::Panel& title = ui::panel(panel, "albumTitle", {0, -440}, {720, 130}, pal::cream, 40);
  title.strokeWidth = 5;
  ui::label(title.object(), "title", texts::get("album.title"), {0, -20}, {640, 84},
            ui::textSize::title)
      .bold = true;
  a.pageLabel = &ui::label(title.object(), "tAlbumPage", "", {0, 42}, {640, 40},
                           ui::textSize::small, pal::textSoft);
  a.previousButton =
      &ui::iconButton(panel, "bAlbumPrevious", "ui/arrow_left.svg", {-450, -440}, 110);
  a.nextButton = &ui::iconButton(panel, "bAlbumNext", "ui/arrow_right.svg", {450, -440}, 110);
}

void buildCard(AlbumScreen& a, Object& panel) {
  engine::Panel& card = ui::panel(panel, "albumCard", kCardAt, kCardSize, pal::cream, 36);
  card.strokeWidth = 5;
  Object& c = card.object();
  a.figuresCard = &c;
  a.dateLabel = &ui::label(c, "tAlbumDate", "", {0, -296}, {460, 64}, ui::textSize::heading);
  a.dateLabel->bold = true;
  a.moneyLabel = &figureRow(c, "tAlbumMoney", "ui/coin.svg", texts::get("album.money"), -210);
  a.cakeLabel = &figureRow(c, "tAlbumCake", "ui/flag.svg", texts::get("album.cake"), -140);
  a.servedLabel = &figureRow(c, "tAlbumServed", "ui/customer.svg", texts::get("album.served"), -70);
  a.bestDayLabel =
      &figureRow(c, "tAlbumBestDay", "ui/calendar.svg", texts::get("album.bestDay"), 0);
  ui::label(c, "ingredientsCaption", texts::get("album.ingredients"), {0, 76}, {460, 48},
            ui::textSize::small, pal::textSoft);
  for (int i = 0; i < kIngredientCount; ++i) {
    const float x = -150 + 150 * (i % 3);
    const float y = i < 3 ? 150 : 250;
    ui::image(c, "albumIngredient" + std::to_string(i),
              "ingredients/" + std::string(texts::ingredientIds[i]) + ".svg", {x - 28, y}, {76, 76},
              1.0f);
    a.ingredientLabels[i] =
        &ui::label(c, "tAlbumIngredient" + std::to_string(i), "0", {x + 40, y + 10}, {64, 56}, 40,
                   pal::text, engine::HAlign::left);
    a.ingredientLabels[i]->bold = true;
  }
  a.bestEverLabel =
      &ui::label(c, "tBestEver", "", {0, 330}, {480, 70}, ui::textSize::small, pal::textSoft);
}

void buildButtons(AlbumScreen& a, Object& panel) {
  a.playEndingButton = &ui::button(panel, "bPlayEnding", texts::get("album.playEnding"),
                                   {kButtonsX, 310}, {460, 112}, ui::ButtonStyle::primary);
  a.backButton =
      &ui::button(panel, "bAlbumBack", texts::get("prep.backToMain"), {kButtonsX, 440}, {460, 100});
}

}  // namespace

AlbumScreen& buildAlbumScreen(Object& root) {
  Object& screen = ui::stretched(root, "cAlbum");
  auto& a = screen.add<AlbumScreen>();
  Object& panel = ui::stretched(screen, "albumPanel");
  a.albumPanel = &panel;
  buildTitle(a, panel);
  buildCard(a, panel);
  a.emptyLabel = &ui::label(panel, "tAlbumEmpty", texts::get("album.empty"), kCardAt,
                            {kCardSize.x, 200}, ui::textSize::heading);
  buildButtons(a, panel);
  return a;
}
