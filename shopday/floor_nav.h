#pragma once
// Builds the walking grid of the shop floor on the first frame, once every obstacle collider
// of the scene is awake: the painted floor cells minus the obstacles (layer 6).
#include "engine/behaviour.h"

namespace engine {
class NavGrid;
class TileMap;
}  // namespace engine

class FloorNav : public engine::Behaviour {
 public:
  engine::NavGrid* grid = nullptr;
  engine::TileMap* floor = nullptr;
  float clearance = 0.25f;  // world units kept free around obstacles: half a figure's width

 protected:
  void start() override;
};
