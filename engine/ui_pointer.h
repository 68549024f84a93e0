#pragma once
// UI elements that take presses of the primary pointer. Each frame, a press goes to the
// topmost shown, enabled target under the pointer (reverse drawing order); that target then
// receives the drag and the release, wherever the pointer goes.
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class PointerTarget : public Behaviour {
 public:
  PointerTarget* asPointerTarget() final { return this; }
  // A non-interactable target still catches presses (nothing beneath gets them) but reacts to
  // none, and does not count for Input::pointerOverWidget().
  virtual bool interactive() const { return true; }
  virtual void pointerDown(Vec2 /*canvas*/) {}
  virtual void pointerDrag(Vec2 /*canvas*/) {}
  // `inside`: the pointer is over this element's rect at the release.
  virtual void pointerUp(Vec2 /*canvas*/, bool /*inside*/) {}
  // The press was taken away (the element was hidden, disabled or removed while pressed).
  virtual void pointerCancel() {}

  // Keys and pads reach the target through the focus (engine/focus_navigator.h).
  // Whether the focus may rest here now.
  virtual bool focusable() const { return false; }
  // Enter, Space or a pad's A on the focused target.
  virtual void activate() {}
  // Left (-1) or right (+1) on the focused target; false when it does not take them, and the
  // focus moves instead.
  virtual bool adjust(int /*direction*/) { return false; }
  // Among the targets of a screen that opens, the focus starts on this one.
  bool firstFocus = false;
};

// A full-rect element (a dialog backdrop) that eats presses so widgets beneath don't get them.
class InputBlocker : public PointerTarget {};

}  // namespace engine
