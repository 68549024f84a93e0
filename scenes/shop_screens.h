#pragma once
// The screens of the shop-day scene that sit above the floor: the HUD with its pause window,
// and the intro. The shop scene builder calls these while it builds scene 1.
namespace engine {
class Object;
}

class IntroManager;
class cInGame;

// Builds the HUD (cInGame, its tabs, top bar, pause window and, with debug inputs, the three
// debug buttons) under `root` and returns it. Its object is named "cInGame".
cInGame& buildShopHud(engine::Object& root);

// Builds the intro (IntroManager with its background, text, Skip, Continue and animation) under
// `root`, hidden; the day controller shows it on a new game. Its object is named "IntroManager".
// Set LevelManager::intro to the result.
IntroManager& buildIntro(engine::Object& root);
