/*
 * Places overlapping boxes and a circle on different layers and asks which colliders contain a
 * point. Results are compared in order, so at a shared point the floor, made first, must come
 * before the table.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/runtime.h"

using namespace engine;

namespace {

TEST(Physics, OverlapPointAllReturnsEveryColliderAtThePointWithItsLayer) {
  Runtime rt;
  Object& floor = createObject("tile");
  floor.layer = 9;
  floor.position = {2.5f, 1.5f, 0};
  floor.add<BoxCollider2D>();
  Object& table = createObject("table0");
  table.layer = 7;
  table.position = {2.5f, 1.5f, 0};
  table.scale = {2, 2, 1};
  table.add<CircleCollider2D>().radius = 0.5f;  // radius 1 after scaling
  Object& wall = createObject("wall");
  wall.layer = 6;
  wall.position = {5, 0, 0};
  auto& wallBox = wall.add<BoxCollider2D>();
  wallBox.size = {1, 4};
  // Lifts the box to span y 0 to 4, so 3.9 hits and -0.1 misses.
  wallBox.offset = {0, 2};
  Object& hidden = createObject("hidden");
  hidden.layer = 7;
  hidden.position = {2.5f, 1.5f, 0};
  hidden.add<BoxCollider2D>();
  // Its box covers the table's centre on the same layer; if it were still found, a second 7 would
  // appear there.
  hidden.setActive(false);

  struct Case {
    Vec2 point;
    std::vector<int> layers;
  };
  // The point at x 3.3 is 0.8 from the centre: inside the scaled circle, outside the tile.
  for (const Case& c :
       {Case{{2.5f, 1.5f}, {9, 7}}, Case{{3.3f, 1.5f}, {7}}, Case{{2.1f, 1.1f}, {9, 7}},
        Case{{5.2f, 3.9f}, {6}}, Case{{5.2f, -0.1f}, {}}, Case{{0, 0}, {}}}) {
    std::vector<int> layers;
    for (const ColliderHit& hit : overlapPointAll(c.point)) {
      layers.push_back(hit.layer);
      EXPECT_EQ(hit.object, &hit.collider->object());
    }
    EXPECT_EQ(layers, c.layers) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(overlapPointAll({2.5f, 1.5f}, layerBit(7)).size(), 1u);
}

}  // namespace
