#pragma once
// Turns SDL events into the engine's InputState: the left mouse button and the first finger
// are the primary pointer, in canvas units; the keys the game uses; closing the window.
#include <optional>

#include "engine/input_state.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/sdl_handles.h"

namespace engine::platform {

std::optional<Key> keyFor(SDL_Keycode code);

class InputTranslator {
 public:
  // `window` maps window coordinates (points, as events carry them) to the canvas;
  // `windowSize` turns the 0..1 finger coordinates into points.
  void apply(const SDL_Event& event, InputState& input, const Letterbox& window, Vec2 windowSize);

 private:
  void press(InputState& input, Vec2 at);
  void release(InputState& input, Vec2 at);
  std::optional<SDL_FingerID> finger_;  // the finger that owns the pointer
};

}  // namespace engine::platform
