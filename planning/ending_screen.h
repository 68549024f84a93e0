#pragma once
// The ending after the last shop day, shown by the preparation scene: the finished cake on
// the festival table, a caption by its number of tiers, confetti when there is a cake, and
// the one way out, which resets the saved game and returns to the main menu. The album plays
// an ending again from a finished festival's record: then nothing is reset, and the album
// leads out.
#include <array>
#include <string>

#include "engine/behaviour.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class GameState;
class SaveFiles;

class EndingScreen : public engine::Behaviour {
 public:
  engine::Object* endingTextFrame = nullptr;  // hidden until the ending
  engine::Label* caption = nullptr;
  std::array<std::string, 4> cakeTextContent;  // by number of tiers: 0 no cake, 1..3
  engine::Label* loadingLabel = nullptr;       // shown while the game is reset
  engine::Button* backToMainButton = nullptr;
  engine::Object* tableImage = nullptr;   // hidden until the ending
  engine::Object* particles = nullptr;    // hidden; shown with a cake
  engine::Object* cakeOnTable = nullptr;  // where the cake stands on the table

  // Handed in by the scene's builder.
  GameState* state = nullptr;
  SaveFiles* saves = nullptr;
  bool playedAgain = false;  // from the album: the way out is the album's

  void initUI();
  void onBackToMainClick();

 protected:
  void start() override;

 private:
  engine::Task resetData();
};
