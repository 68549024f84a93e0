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

class AudioManager;
class GameState;
class RecordKeeper;
class SaveFiles;

// The parts of the game that live across every scene; the scene builders hand them to the
// screens and the day. Empty until the main menu first loads.
struct GameCore {
  GameState* state = nullptr;
  SaveFiles* saves = nullptr;
  AudioManager* audio = nullptr;
  RecordKeeper* records = nullptr;
};

// The object "GameManager" with the audio manager (and its music and effect sources), the
// game state, the save files, the notice of a failed save and the records of finished
// festivals, in that order, kept across every scene. It answers the run: each load of the main
// menu reads the save files (the state is copied from them the first time) and the records,
// each scene starts its music, and leaving the game writes the volumes not saved yet. The sounds
// are the Ogg files in `audioFolder` (tests that only record what is played leave it empty).
GameCore buildPersistentCore(const std::string& audioFolder = {});
