#pragma once
// One tappable floor cell: a collider on the floor layer and a highlight picture that shows
// the tile tapped last, until the next press.
#include "engine/behaviour.h"

namespace engine {
class SpriteRenderer;
}

class OverlayTile : public engine::Behaviour {
 public:
  ~OverlayTile() override;

  void ShowHighlight();
  void HideHighlight();
  // The tile whose highlight shows, or null. The floor hides it on the next press, so the
  // eighty tiles need no per-frame check of their own.
  static OverlayTile* lit();

 private:
  // The first picture on the tile or below it.
  engine::SpriteRenderer* highlight() const;
  static OverlayTile* lit_;
};
