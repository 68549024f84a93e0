#pragma once
// The ending after the last shop day, shown by the preparation scene: the finished cake on
// the festival table, a caption by its number of tiers, confetti when there is a cake, and
// the one way out, which resets the saved game and returns to the main menu.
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

  void initUI();
  void onBackToMainClick();

 protected:
  void start() override;

 private:
  engine::Task resetData();
};
