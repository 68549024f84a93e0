/*
 * Checks which cells a tile map covers and how cells and world positions convert, with the owning
 * object moved off the origin.
 */
#include "engine/tilemap.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

TEST(TileMap, BoundsAreMinInclusiveMaxExclusiveAndCentresAreHalfACellIn) {
  Runtime rt;
  Object& o = createObject("ground");
  o.position = {-4, -3, 0};
  auto& map = o.add<TileMap>();
  EXPECT_EQ(map.cellBounds(), BoundsInt{});
  map.setTile(0, 0, "floor/a.svg");
  map.setTile(1, 0, "floor/a.svg");
  map.setTile(-2, 3, "floor/b.svg");
  // Tiles span x -2..1 and y 0..3, and the maximum is one past the last cell: 2 and 4.
  EXPECT_EQ(map.cellBounds(), (BoundsInt{{-2, 0, 0}, {2, 4, 1}}));

  struct Case {
    int x, y, z;
    bool has;
  };
  for (Case c : {Case{0, 0, 0, true}, Case{1, 0, 0, true}, Case{2, 0, 0, false},
                 Case{-2, 3, 0, true}, Case{0, 0, 1, false}, Case{2, 4, 0, false}})
    EXPECT_EQ(map.hasTile(c.x, c.y, c.z), c.has) << c.x << "," << c.y << "," << c.z;

  EXPECT_EQ(map.cellCenterWorld(0, 0, 0), (Vec3{-3.5f, -2.5f, 0}));
  EXPECT_EQ(map.cellCenterWorld(-2, 3, 0), (Vec3{-5.5f, 0.5f, 0}));
  EXPECT_EQ(map.worldToCell({-3.01f, -2.5f, 0}), (Vec3Int{0, 0, 0}));
  // -4.01 + 4 = -0.01 must round down to cell -1; cutting off the fraction would give 0.
  EXPECT_EQ(map.worldToCell({-4.01f, -2.5f, 0}), (Vec3Int{-1, 0, 0}));
}

}  // namespace
