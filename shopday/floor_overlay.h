#pragma once
// Lays one overlay tile over every painted cell of the floor map when the shop starts, and
// clears the highlight of the tile tapped last on the next press.
#include "engine/behaviour.h"
#include "engine/templates.h"

namespace engine {
class Object;
class TileMap;
}  // namespace engine

class FloorOverlay : public engine::Behaviour {
 public:
  engine::Template pOverlayTilePrefab;
  engine::Object* overlayContainer = nullptr;
  engine::TileMap* ground = nullptr;

 protected:
  void start() override;
  void update() override;
};
