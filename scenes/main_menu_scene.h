#pragma once
// The main menu scene (build index 0) and the persistent object that it brings: the state
// manager, the save-file manager and the audio manager, kept across every scene change.
#include <array>

#include "engine/object.h"

namespace mainmenu {

constexpr int buildIndex = 0;

// New-game values of the state manager (ten shop days: 1 ... 10).
constexpr int originalLevel = 1;
constexpr int originalStamina = 6;  // also the maximum stamina
constexpr int originalIngredient = 0;
constexpr int originalMoney = 0;
// Starting values: a good player reaches all three, an idle one none. To be tuned with the
// autoplay player.
constexpr std::array<int, 3> moneyGoals{300, 600, 900};

// Save files, appended to the data directory.
constexpr const char* volDataFileName = "/vol.json";
constexpr const char* progDataFileName = "/progress.json";
constexpr const char* charDataFileName = "/chars.json";
constexpr const char* inventoryDataFileName = "/inventory.json";

// The size of the button panel while Continue is hidden (the state manager makes it 580 x 450
// when it shows Continue).
constexpr float panelWidth = 580, panelHeight = 316;

}  // namespace mainmenu

// The persistent object "GameManager" with its three managers and the two audio sources.
engine::Object& buildPersistentCore();

// Builds scene 0: the persistent object, the menu canvas with cMain, its windows, and, with
// the debug inputs on, the TEST element.
void buildMainMenuScene();
