#pragma once
// Lays one overlay tile over every painted cell of the floor map when the shop starts, and
// shows the highlight of the tile tapped last until the next press.
#include "engine/behaviour.h"
#include "engine/templates.h"

namespace engine {
class Object;
class TileMap;
}  // namespace engine

class OverlayTile;

class FloorOverlay : public engine::Behaviour {
 public:
  engine::Template overlayTile;
  engine::Object* overlayContainer = nullptr;
  engine::TileMap* ground = nullptr;

  // Highlights `tile` until the next press.
  void light(OverlayTile& tile);

 protected:
  void start() override;
  // A press clears the last highlight, so the eighty tiles need no per-frame check of their own.
  void update() override;

 private:
  OverlayTile* lit_ = nullptr;
};
