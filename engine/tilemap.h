#pragma once
// A grid of cells of one world unit, each holding a picture or nothing. Cell (0, 0) has its
// lower-left corner at the object's world position; x grows right, y up.
#include <map>
#include <string>
#include <utility>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

struct Vec3Int {
  int x = 0, y = 0, z = 0;
  friend bool operator==(Vec3Int, Vec3Int) = default;
};

// Integer box: min inclusive, max exclusive.
struct BoundsInt {
  Vec3Int min, max;
  Vec3Int size() const { return {max.x - min.x, max.y - min.y, max.z - min.z}; }
  friend bool operator==(BoundsInt, BoundsInt) = default;
};

class TileMap : public Behaviour {
 public:
  int sortingOrder = 0;
  Color color;

  void setTile(int x, int y, std::string picture);
  // Only layer z = 0 holds tiles.
  bool hasTile(int x, int y, int z = 0) const;
  // The smallest box holding every tile (z from 0 to 1); all zero when empty.
  BoundsInt cellBounds() const;
  // World position of the centre of a cell (z: the object's z).
  Vec3 cellCenterWorld(int x, int y, int z = 0) const;
  // Cell that contains a world point.
  Vec3Int worldToCell(Vec3 world) const;
  const std::map<std::pair<int, int>, std::string>& tiles() const { return tiles_; }

  const TileMap* asTileMap() const override { return this; }

 private:
  std::map<std::pair<int, int>, std::string> tiles_;  // (y, x) -> picture
};

}  // namespace engine
