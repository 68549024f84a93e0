#pragma once
// Read-only view of this frame's input for game code. The runtime owns it; the platform or a
// script fills the InputState inside it at the start of every frame.
#include "engine/input_state.h"
#include "engine/key_bindings.h"
#include "engine/math.h"

namespace engine {

class Input {
 public:
  bool keyHeld(Key k) const { return state_.held.test(static_cast<size_t>(k)); }
  bool keyPressed(Key k) const { return state_.pressed.test(static_cast<size_t>(k)); }
  bool padPressed(PadButton b) const { return state_.padPressed.test(static_cast<size_t>(b)); }
  // The action's key (or its fixed alternate) or its pad button went down this frame.
  bool actionPressed(Action a) const;
  // Tab backwards: the next action with Shift held.
  bool previousPressed() const { return actionPressed(Action::next) && keyHeld(Key::shift); }
  // What the player last played with, for the glyphs of prompts.
  InputDevice device() const { return state_.device; }
  bool primaryHeld() const { return state_.primaryHeld; }
  bool primaryPressed() const { return state_.primaryPressed; }
  bool primaryReleased() const { return state_.primaryReleased; }
  Vec2 pointer() const { return state_.pointer; }  // canvas units, y down
  // This frame's press landed on a shown widget that takes presses (button, slider, blocker).
  bool pointerOverWidget() const { return overWidget_; }
  const InputState& state() const { return state_; }
  const KeyBindings& bindings() const { return bindings_; }

 private:
  friend class Runtime;
  friend KeyBindings& keyBindings();
  InputState state_;
  KeyBindings bindings_;
  bool overWidget_ = false;
};

// The current runtime's input of this frame.
const Input& input();
// The keys the current runtime reads for each action (the game sets them from its settings).
KeyBindings& keyBindings();

}  // namespace engine
