#pragma once
// The album of finished festivals, a scene of its own: one festival at a time, its cake drawn on
// the festival table as its ending drew it, with its figures (the date, the money, the tiers,
// the ingredients, the pairs served and its best day) and the best day ever. The arrows turn to
// the other festivals; "See the ending again" plays that festival's ending (its caption and
// confetti) until its button leads back to the album; Back (or Esc) returns to the main menu.
#include <array>

#include "engine/behaviour.h"
#include "state/enums.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class EndingScreen;
class PrepScreen;
class RecordKeeper;

class AlbumScreen : public engine::Behaviour {
 public:
  engine::Object* albumPanel = nullptr;  // everything of the album over the ending's picture
  engine::Object* figuresCard = nullptr;
  engine::Label* pageLabel = nullptr;
  engine::Label* dateLabel = nullptr;
  engine::Label* moneyLabel = nullptr;
  engine::Label* cakeLabel = nullptr;
  engine::Label* servedLabel = nullptr;
  engine::Label* bestDayLabel = nullptr;
  std::array<engine::Label*, kIngredientCount> ingredientLabels{};
  engine::Label* bestEverLabel = nullptr;
  engine::Label* emptyLabel = nullptr;  // instead of the card while no festival is finished
  engine::Button* previousButton = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* playEndingButton = nullptr;
  engine::Button* backButton = nullptr;

  // Handed in by the scene's builder.
  RecordKeeper* records = nullptr;
  EndingScreen* ending = nullptr;
  PrepScreen* prep = nullptr;  // its back button leads out of an ending played again
  int albumScene = 0;          // this scene, loaded again to turn a page
  int mainMenuScene = 0;

 protected:
  void start() override;
  void update() override;

 private:
  void fillFigures();
  void showAlbum();
  void onPlayEndingClick();
  void onTurnClick(int by);
  void onBackClick();

  bool playingEnding_ = false;
};
