#pragma once
// A button: fires its click listeners on a release inside the button that was pressed. Not
// when the press slid off before the release, nor while hidden or not interactable. Its look
// follows its state when the state changes (and once as it starts), not every frame.
#include <string>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/ui_pointer.h"

namespace engine {

class RectTransform;

class Image;
class Button;

// A behaviour beside a Button that shows the button's state its own way (a kit button's face):
// told as the button starts and whenever its state (pressed, interactable) changes.
class ButtonLook : public Behaviour {
 public:
  virtual void showState(const Button& button) = 0;
};

class Button : public PointerTarget {
 public:
  Event<> onClick;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);

  // Looks, shown on `target` (default: the Image on the same object, if any). Read when the
  // look is applied: set them before the button's first frame.
  Image* target = nullptr;
  Color normalTint;
  Color pressedTint = Color::hex(0xd8d8d8);
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.6f};
  std::string normalPicture, pressedPicture, disabledPicture;  // empty: keep the Image's own
  float pressedScale = 0.95f;

  // Held down by the pointer now (pressed and still over it).
  bool pressed() const { return pressed_; }
  // Fires the listeners as a click would (used by key shortcuts and tests).
  void click();

  bool interactive() const override { return interactable_; }
  bool focusable() const override { return interactable_; }
  void activate() override;
  void pointerDown(Vec2 canvas) override;
  void pointerDrag(Vec2 canvas) override;
  void pointerUp(Vec2 canvas, bool inside) override;
  void pointerCancel() override;

 protected:
  void awake() override;
  void start() override;  // the look, once everything the builder set is in place
  void onDisable() override;

 private:
  // Shows the state on the target, the rectangle's scale and every ButtonLook beside it.
  void applyLook();
  bool interactable_ = true;
  bool down_ = false;     // this button holds the press
  bool pressed_ = false;  // held and the pointer is over it
};

}  // namespace engine
