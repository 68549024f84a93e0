/*
 * Fills the grid once at start, and does nothing without a grid or floor.
 */
#include "shopday/floor_nav.h"

#include "engine/nav_grid.h"
#include "engine/tilemap.h"

namespace {
constexpr int obstacleLayer = 6;
}

void FloorNav::start() {
  if (!grid || !floor) return;
  grid->buildFromTileMap(*floor, obstacleLayer, clearance);
  if (keepOut) grid->close(*keepOut);
}
