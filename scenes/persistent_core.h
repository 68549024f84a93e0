#pragma once
// The persistent object of the main menu: the state manager, the save-file manager and the
// audio manager on one object that is kept across every scene change, with their
// designer-set values.
#include <array>

#include "engine/object.h"

namespace core {

// New-game values of the state manager (ten shop days: 1 ... 10).
constexpr int originalLevel = 1;
constexpr int originalStamina = 6;  // also the maximum stamina
constexpr int originalIngredient = 0;
constexpr int originalMoney = 0;
// Tuned with the built-in player (docs/balance.md): an attentive player reaches all three with
// a margin, one who serves half as much reaches one, an idle one none.
constexpr std::array<int, 3> moneyGoals{800, 1400, 1900};

// Save files, appended to the data directory.
constexpr const char* volDataFileName = "/vol.json";
constexpr const char* progDataFileName = "/progress.json";
constexpr const char* charDataFileName = "/chars.json";
constexpr const char* inventoryDataFileName = "/inventory.json";

}  // namespace core

// The object "GameManager" with the audio manager (and its music and effect sources), the
// state manager and the save-file manager, in that order. The window templates are left to the
// scene builder.
engine::Object& buildPersistentCore();
