#pragma once
// The screens of the shop-day scene that sit above the floor: the HUD with its pause window,
// and the intro. The shop scene builder calls these while it builds scene 1.
namespace engine {
class Object;
}

class IntroSequence;
class ShopHud;

// Builds the HUD (ShopHud, its tabs, top bar, pause window and, with debug inputs, the three
// debug buttons) under `root` and returns it. Its object is named "cInGame".
ShopHud& buildShopHud(engine::Object& root, bool debugButtons);

// Builds the intro (IntroSequence with its background, text, Skip, Continue and animation) under
// `root`, hidden; the day controller shows it on a new game. Its object is named "IntroManager".
// Set DayController::intro to the result.
IntroSequence& buildIntro(engine::Object& root);
