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
};

// A full-rect element (a dialog backdrop) that eats presses so widgets beneath don't get them.
class InputBlocker : public PointerTarget {};

}  // namespace engine
