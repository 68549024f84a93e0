#pragma once
// The persistent parts of the running game, as a test finds them; the game itself hands them
// to whoever needs them.
#include "audio/audio_manager.h"
#include "engine/scene.h"
#include "state/game_state.h"
#include "state/save_files.h"

inline GameState& theState() {
  return *engine::findObjectOfType<GameState>();
}
inline SaveFiles& theSaves() {
  return *engine::findObjectOfType<SaveFiles>();
}
inline AudioManager& theAudio() {
  return *engine::findObjectOfType<AudioManager>();
}
