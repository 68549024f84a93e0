#pragma once
// Read-only view of this frame's input for game code. The runtime owns it; the platform or a
// script fills the InputState inside it at the start of every frame.
#include "engine/input_state.h"
#include "engine/math.h"

namespace engine {

class Input {
 public:
  bool keyHeld(Key k) const { return state_.held.test(static_cast<size_t>(k)); }
  bool keyPressed(Key k) const { return state_.pressed.test(static_cast<size_t>(k)); }
  bool primaryHeld() const { return state_.primaryHeld; }
  bool primaryPressed() const { return state_.primaryPressed; }
  bool primaryReleased() const { return state_.primaryReleased; }
  Vec2 pointer() const { return state_.pointer; }  // canvas units, y down
  // This frame's press landed on a shown widget that takes presses (button, slider, blocker).
  bool pointerOverWidget() const { return overWidget_; }
  const InputState& state() const { return state_; }

 private:
  friend class Runtime;
  InputState state_;
  bool overWidget_ = false;
};

// The current runtime's input of this frame.
const Input& input();

}  // namespace engine
