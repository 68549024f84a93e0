#pragma once
// Builds a walking grid of the shop floor on the first frame, once every obstacle collider
// of the scene is awake: the painted floor cells minus the obstacles (layer 6), and minus an
// area its walkers keep out of, if it has one.
#include <optional>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {
class NavGrid;
class TileMap;
}  // namespace engine

class FloorNav : public engine::Behaviour {
 public:
  engine::NavGrid* grid = nullptr;
  engine::TileMap* floor = nullptr;
  float clearance = 0.25f;  // world units kept free around obstacles: half a figure's width
  std::optional<engine::Rect> keepOut;

 protected:
  void start() override;
};
