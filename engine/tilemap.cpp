/*
 * Stores pictures in a sparse map keyed by cell, and converts between cells and world points from
 * the object's current position.
 */
#include "engine/tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"

namespace engine {

void TileMap::setTile(int x, int y, std::string picture) {
  tiles_[{y, x}] = std::move(picture);
}

bool TileMap::hasTile(int x, int y, int z) const {
  return z == 0 && tiles_.count({y, x}) > 0;
}

BoundsInt TileMap::cellBounds() const {
  if (tiles_.empty()) return {};
  // Seeded from a real tile, since zeros would pull cell (0, 0) into the box. Tiles (2, 3) and (5,
  // 1) give min (2, 1), max (6, 4).
  BoundsInt b{{tiles_.begin()->first.second, tiles_.begin()->first.first, 0},
              {tiles_.begin()->first.second + 1, tiles_.begin()->first.first + 1, 1}};
  for (auto& [cell, picture] : tiles_) {
    auto [y, x] = cell;
    b.min.x = std::min(b.min.x, x);
    b.min.y = std::min(b.min.y, y);
    b.max.x = std::max(b.max.x, x + 1);
    b.max.y = std::max(b.max.y, y + 1);
  }
  return b;
}

Vec3 TileMap::cellCenterWorld(int x, int y, int z) const {
  Vec3 o = object().worldPosition();
  return {o.x + x + 0.5f, o.y + y + 0.5f, o.z + static_cast<float>(z)};
}

Vec3Int TileMap::worldToCell(Vec3 world) const {
  Vec3 o = object().worldPosition();
  // Floor, not a plain cast: -0.5 belongs to cell -1, and truncation would give 0.
  return {static_cast<int>(std::floor(world.x - o.x)), static_cast<int>(std::floor(world.y - o.y)),
          0};
}

}  // namespace engine
