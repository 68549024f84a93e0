#pragma once
// The input of one frame as plain data: a platform backend or the script runner fills it.
#include <bitset>

#include "engine/math.h"

namespace engine {

// The keys the game reads. The first ones keep their places; letters, digits and a few more
// follow so that a player may bind an action to any of them.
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
  tab,
  shift,  // either shift key
  backspace,
  num0,
  num3,
  num4,
  num5,
  num6,
  num7,
  num8,
  num9,
  a,
  b,
  c,
  d,
  e,
  f,
  g,
  h,
  i,
  j,
  k,
  l,
  m,
  n,
  p,
  q,
  r,
  s,
  t,
  u,
  v,
  w,
  y,
  z,
  count
};

// A game controller's buttons by position (SDL's layout: `a` is the bottom face button whatever
// its label). The left stick is read as the d-pad.
enum class PadButton {
  a,
  b,
  x,
  y,
  back,
  start,
  leftShoulder,
  rightShoulder,
  dpadUp,
  dpadDown,
  dpadLeft,
  dpadRight,
  count
};

// What the player last played with: prompts show its glyphs.
enum class InputDevice { keyboard, xbox, playstation, nintendo };

struct InputState {
  Vec2 pointer;                  // canvas units (1920 x 1080), already letterbox-corrected
  bool primaryHeld = false;      // primary button / touch is down
  bool primaryPressed = false;   // went down this frame
  bool primaryReleased = false;  // went up this frame
  bool pointerMoved = false;     // the pointer moved or pressed this frame
  std::bitset<static_cast<size_t>(Key::count)> held;              // keys down
  std::bitset<static_cast<size_t>(Key::count)> pressed;           // keys that went down this frame
  std::bitset<static_cast<size_t>(PadButton::count)> padHeld;     // pad buttons down
  std::bitset<static_cast<size_t>(PadButton::count)> padPressed;  // went down this frame
  InputDevice device = InputDevice::keyboard;                     // last used
  bool quit = false;                                              // the window was closed
  bool enteredBackground = false;  // went to the background (minimised, another app) this frame
  bool wentInactive = false;       // lost the focus, minimised, hidden or backgrounded this frame

  // Clears the per-frame edges, keeping what is held.
  void beginFrame() {
    primaryPressed = primaryReleased = pointerMoved = enteredBackground = wentInactive = false;
    pressed.reset();
    padPressed.reset();
  }
};

}  // namespace engine
