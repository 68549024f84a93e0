#pragma once
// The persistent object of the main menu: the state manager, the save-file manager and the
// audio manager on one object that is kept across every scene change, with their
// designer-set values.
#include <string>

#include "engine/object.h"

namespace core {

// Save files, appended to the data directory.
constexpr const char* volDataFileName = "/vol.json";
constexpr const char* progDataFileName = "/progress.json";
constexpr const char* charDataFileName = "/chars.json";
constexpr const char* inventoryDataFileName = "/inventory.json";
// Beside them while the three game files are being saved as one set.
constexpr const char* commitFileName = "/save.commit";

}  // namespace core

// The object "GameManager" with the audio manager (and its music and effect sources), the
// state manager, the save-file manager and the notice of a failed save, in that order. The window templates are left to the
// scene builder. The sounds are the Ogg files in `audioFolder` (tests that only record what
// is played leave it empty).
engine::Object& buildPersistentCore(const std::string& audioFolder = {});
