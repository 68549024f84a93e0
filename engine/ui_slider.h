#pragma once
// A horizontal slider with a value in 0..1. Dragging by the player sets the value from the
// pointer and notifies onValueChanged at every move, then onDragEnded once when the pointer is
// released (or the press is taken away); setValue by code notifies neither.
#include "engine/event.h"
#include "engine/math.h"
#include "engine/ui_graphic.h"
#include "engine/ui_pointer.h"

namespace engine {

class Slider : public PointerTarget {
 public:
  Event<float> onValueChanged;
  Event<float> onDragEnded;  // with the value the drag left
  bool interactable = true;
  Color track = Color::hex(0xe9d6c2);
  Color fill = Color::hex(0xf29e6d);
  Color handle = Color::hex(0xffffff);
  Color handleStroke = Color::hex(0x8a5a3c);

  float value() const { return value_; }
  // Clamped to 0..1; no notification.
  void setValue(float v);

  // A step of a key or the d-pad: the value changes by `keyStep` and both notifications run,
  // as a drag that moved and ended would.
  float keyStep = 0.1f;
  bool interactive() const override { return interactable; }
  bool focusable() const override { return interactable; }
  bool adjust(int direction) override;
  void pointerDown(Vec2 canvas) override;
  void pointerDrag(Vec2 canvas) override;
  void pointerUp(Vec2 canvas, bool inside) override;
  void pointerCancel() override;

  // The slider's look for `rect`: track, filled part and handle.
  void draw(DrawList& out, Rect rect) const;

  const Slider* asSlider() const override { return this; }

 private:
  void dragTo(Vec2 canvas);
  void endDrag();
  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
