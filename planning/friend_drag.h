#pragma once
// A friend's card in the assignment window that can be dragged onto a work slot: the card's
// picture follows the finger, and on release over a slot card the window places the friend
// there when the stamina allows it. The picture then springs back onto the card.
#include "engine/math.h"
#include "engine/ui_pointer.h"
#include "state/enums.h"

namespace engine {
class RectTransform;
}
class AssignmentWindow;

class FriendDrag : public engine::PointerTarget {
 public:
  AssignmentWindow* window = nullptr;
  Character friendChar = Character::none;
  engine::RectTransform* picture = nullptr;  // the picture that follows the finger

  void pointerDown(engine::Vec2 canvas) override;
  void pointerDrag(engine::Vec2 canvas) override;
  void pointerUp(engine::Vec2 canvas, bool inside) override;
  void pointerCancel() override;

 private:
  void putBack();

  bool dragging_ = false;
  engine::Vec2 start_;  // where the finger went down
  engine::Vec2 home_;   // the picture's place on the card
};
