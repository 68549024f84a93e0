#pragma once
// Game controllers through SDL's game controller interface: opened as they are plugged in and
// closed as they go, their buttons read by position into the InputState (the left stick as the
// d-pad), and the device last used named by its layout for the prompts.
#include <map>

#include "engine/input_state.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

// The layout of a controller, by SDL's idea of its type.
InputDevice deviceOf(SDL_GameControllerType type);

class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;
  ~Gamepads();

  // Takes the controller events (plugged, unplugged, buttons, the left stick); others pass.
  void apply(const SDL_Event& event, InputState& input);
  int count() const { return static_cast<int>(open_.size()); }

 private:
  void press(InputState& input, PadButton b, bool down);
  void stick(InputState& input, int axis, Sint16 value);
  std::map<SDL_JoystickID, SDL_GameController*> open_;
  int stickX_ = 0, stickY_ = 0;  // the left stick's direction now, -1, 0 or 1 on each axis
};

}  // namespace engine::platform
