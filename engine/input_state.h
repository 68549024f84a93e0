#pragma once
// The input of one frame as plain data: a platform backend or the script runner fills it.
#include <bitset>

#include "engine/math.h"

namespace engine {

enum class Key {
  num1,
  num2,
  o,
  x,
  leftBracket,
  rightBracket,
  escape,
  space,
  enter,
  left,
  right,
  up,
  down,
  count
};

struct InputState {
  Vec2 pointer;                  // canvas units (1920 x 1080), already letterbox-corrected
  bool primaryHeld = false;      // primary button / touch is down
  bool primaryPressed = false;   // went down this frame
  bool primaryReleased = false;  // went up this frame
  std::bitset<static_cast<size_t>(Key::count)> held;     // keys down
  std::bitset<static_cast<size_t>(Key::count)> pressed;  // keys that went down this frame
  bool quit = false;                                     // the window was closed
  bool enteredBackground = false;  // went to the background (minimised, another app) this frame
  bool wentInactive = false;       // lost the focus, minimised, hidden or backgrounded this frame

  // Clears the per-frame edges, keeping what is held.
  void beginFrame() {
    primaryPressed = primaryReleased = enteredBackground = wentInactive = false;
    pressed.reset();
  }
};

}  // namespace engine
