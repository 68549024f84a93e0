#pragma once
// A button: fires its click listeners on a release inside the button that was pressed. Not
// when the press slid off before the release, nor while hidden or not interactable.
#include <string>

#include "engine/event.h"
#include "engine/math.h"
#include "engine/ui_pointer.h"

namespace engine {

class RectTransform;

class Image;

class Button : public PointerTarget {
 public:
  Event<> onClick;
  bool interactable = true;

  // Looks, shown on `target` (default: the Image on the same object, if any).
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

  bool interactive() const override { return interactable; }
  bool focusable() const override { return interactable; }
  void activate() override;
  void pointerDown(Vec2 canvas) override;
  void pointerDrag(Vec2 canvas) override;
  void pointerUp(Vec2 canvas, bool inside) override;
  void pointerCancel() override;

 protected:
  void awake() override;
  void onDisable() override;
  void lateUpdate() override;  // applies the look for this frame

 private:
  void applyLook();
  RectTransform* rect_ = nullptr;  // its rectangle, looked up again when behaviours change
  size_t behavioursSeen_ = static_cast<size_t>(-1);
  bool down_ = false;     // this button holds the press
  bool pressed_ = false;  // held and the pointer is over it
};

}  // namespace engine
