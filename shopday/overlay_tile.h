#pragma once
// One tappable floor cell: a collider on the floor layer and a highlight picture that shows
// the tile tapped last, until the next press.
#include "engine/behaviour.h"

namespace engine {
class SpriteRenderer;
}

class OverlayTile : public engine::Behaviour {
 public:
  void ShowHighlight();
  void HideHighlight();
  void MouseClick();

 protected:
  void update() override;

 private:
  // The first picture on the tile or below it.
  engine::SpriteRenderer* highlight() const;
};
