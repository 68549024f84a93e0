#pragma once
// The preparation screen between two shop days: the day, the money and the next goal, the
// ingredient stock, each friend's stamina, the character corner with a line and a picture by
// stamina, the festival cake built so far and a line on what the next ingredient would add.
// Continue starts the next day; Back returns to the main menu. After the last day the same screen
// turns into the ending (see EndingScreen).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "state/enums.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

class GameState;

// The dialog line of a friend with stamina `stamina`: 0 for 0..1, 1 for 2..4, 2 for 5..6;
// none for any other value (the line shown before stays).
std::optional<int> dialogLineFor(int stamina);

class PrepScreen : public engine::Behaviour {
 public:
  // One ingredient's decorations on one tier, hidden until shown.
  using DecorList = std::vector<engine::Object*>;

  engine::Object* infoPanel = nullptr;
  engine::Object* inventoryPanel = nullptr;  // hidden in the ending
  engine::Object* charPanel = nullptr;       // hidden in the ending
  engine::Image* cakeBG = nullptr;           // switched off in the ending
  engine::Object* cakeTitle = nullptr;       // hidden in the ending
  engine::Object* prepBG = nullptr;          // hidden in the ending

  engine::Label* dateLabel = nullptr;
  engine::Label* incomeLabel = nullptr;
  engine::Label* nextGoalLabel = nullptr;
  std::array<engine::Label*, kIngredientCount> ingredientLabels{};  // Ingredient order
  std::array<engine::Button*, kCharCount> friendButtons{};          // Character order
  std::array<engine::Label*, kCharCount> staminaLabels{};           // Character order

  engine::Object* charBodyContainer = nullptr;
  engine::Label* charDialogLabel = nullptr;
  engine::Label* charBodyHintLabel = nullptr;  // shown until a friend is tapped
  engine::Image* charImage = nullptr;
  std::array<engine::Object*, kCharCount> friendCakes{};  // Character order
  engine::Image* viewedIngredientImage = nullptr;
  std::array<std::string, kCharCount> spriteChars;  // Character order
  // The friend's picture for each dialog line (tired, busy, eager), so the face matches the
  // words; an empty entry shows spriteChars.
  std::array<std::array<std::string, 3>, kCharCount> spriteMoods;
  std::array<std::string, kCharCount> spriteIng;  // indexed by character

  // The line under the cake: what more of an ingredient would add to it, first for the one
  // held least, then for the tapped friend's.
  engine::Object* ingredientHint = nullptr;  // hidden in the ending
  engine::Label* nextIngredientLabel = nullptr;
  engine::Image* nextIngredientImage = nullptr;  // the ingredient spoken of; hidden for none
  std::array<std::string, kIngredientCount> ingredientNames;  // Ingredient order

  // Dialog lines: 0 low stamina, 1 middle, 2 high.
  std::array<std::string, 3> myText, oraText, pemText, tuvText, nisaText, kadoText;

 private:
  std::array<std::array<std::string, 3>, kCharCount> dialogText;  // the six above, Character order

 public:
  engine::Image* cakeImages = nullptr;
  engine::Object* cakeArea = nullptr;  // the stand, the markers and the cake root together
  std::array<engine::Object*, 3> cakeTierPos{};  // where the cake stands with 1, 2, 3 tiers
  engine::Object* cakeParentTransform = nullptr;
  std::array<engine::Object*, 3> plainCake{};  // 0 top, 1 middle, 2 bottom
  engine::Object* cakeStand = nullptr;         // the stand under any cake; hidden with none
  engine::Object* noCake = nullptr;            // shown without a cake; holds a text label

 private:
  // Per tier, each ingredient's list in Ingredient order; null where a tier has none.
  std::array<const DecorList*, kIngredientCount> ingBot{}, ingMid{}, ingTop{};

 public:
  DecorList decorBot, candyBot, chocoBot, creamBot;
  DecorList icBot, cookieBot;  // never shown: ice cream and cookie top the cake only
  DecorList decorMid, candyMid, chocoMid, creamMid;
  DecorList icMid, cookieMid;
  DecorList decorTop, candyTop, icTop, cookieTop, chocoTop, creamTop;

  engine::Button* continueButton = nullptr;
  engine::Button* backToMainButton = nullptr;

  GameState* state = nullptr;  // handed in by the scene's builder

  void initIngredientArrays();
  void initBtn();
  void initData();
  void initMoneyGoal();
  void initLargeCake();
  void displayLayerIngredients(int layerNum);
  void showLayer(int layerNum, int ingIdx, int ingAmt);
  void onCharClick(int charIdx);
  void showIngredientHint(std::optional<Ingredient> ingredient);
  void onContinueClick();
  void onBackToMainClick();

 protected:
  void start() override;

 private:
  void showEnding();
};
