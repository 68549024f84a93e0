#pragma once
// One tappable floor cell: a collider on the floor layer and a highlight picture that the
// floor overlay shows on the tile tapped last.
#include "engine/behaviour.h"

class OverlayTile : public engine::Behaviour {
 public:
  void showHighlight();
  void hideHighlight();
};
