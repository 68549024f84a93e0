#pragma once
// The rectangle of a UI element on the 1920 x 1080 canvas (y down). An object with a
// RectTransform is a UI element; it draws after the world, in tree order (later on top).
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

constexpr float canvasWidth = 1920, canvasHeight = 1080;

class RectTransform : public Behaviour {
 public:
  Vec2 pos;                 // centre offset from the anchor point, canvas units
  Vec2 size{100, 100};      // canvas units, before the object's scale
  Vec2 anchor{0.5f, 0.5f};  // point of the parent rect the offset starts from; (0, 0) top-left
  bool stretch = false;     // fill the parent rect minus `inset` on every side (pos, size unused)
  float inset = 0;
  float visualScale = 1;  // drawing only, about the centre (a pressed button shrinks)
  // Drawn with the world, over its pictures and under every screen: an element that follows a
  // point of the world (a table number a waiter carries) never shows through a window.
  bool withTheWorld = false;
  // Drawn after every other element of the screens (a modal window and its backdrop), in the
  // order such elements were made.
  bool onTop = false;

  void setSize(float w, float h) { size = {w, h}; }
  RectTransform* asRectTransform() final { return this; }
  // The element's rect through its parents (the nearest ancestor with a RectTransform; none:
  // the whole canvas), with the objects' scales applied. Used for hit tests.
  Rect screenRect() const;
  // screenRect with every visualScale on the way applied; used for drawing.
  Rect drawRect() const;

 private:
  Rect compute(bool forDrawing) const;
};

}  // namespace engine
