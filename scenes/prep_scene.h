#pragma once
// The preparation screen and the ending it turns into, in drawing order: the preparation scene
// shows the game's state with them, the album a finished festival's.
namespace engine {
class Object;
}

class EndingScreen;
class GameState;
class PrepScreen;

struct PrepAndEnding {
  PrepScreen* prep;
  EndingScreen* ending;
};

// The object "cPrep" with both screens' pieces, showing `state`.
PrepAndEnding buildPrepAndEnding(GameState& state);
