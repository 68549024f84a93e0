#pragma once
// The floor the path tests walk on: 10 x 6 cells with a wall at x 4..5 from the bottom up to
// y 5, so the only way from the left half to the right half is the gap at the top.
#include "engine/collider.h"
#include "engine/nav_grid.h"
#include "engine/object.h"
#include "engine/tilemap.h"

namespace enginetest {

inline engine::NavGrid& buildWalledFloor() {
  using namespace engine;
  auto& map = createObject("ground").add<TileMap>();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) map.setTile(x, y, "floor.svg");
  Object& wall = createObject("wall");
  wall.layer = 6;
  wall.position = {4.5f, 2.5f, 0};
  wall.add<BoxCollider2D>().size = {1, 5};
  NavGrid& grid = createObject("nav").add<NavGrid>();
  grid.width = 10;
  grid.height = 6;
  grid.buildFromTileMap(map, 6, 0.2f);
  return grid;
}

}  // namespace enginetest
