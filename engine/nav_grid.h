#pragma once
// A walkable grid over world space for path finding: A* over 8 neighbours without cutting
// corners, then smoothed by line of sight. A destination that cannot be reached gives a path
// to the reachable node closest to it.
#include <functional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class TileMap;

class NavGrid : public Behaviour {
 public:
  NavGrid();
  ~NavGrid() override;
  Vec2 origin;           // world position of the grid's lower-left corner
  float width = 10;      // world units covered to the right
  float height = 10;     // world units covered upwards
  int nodesPerUnit = 4;  // resolution: nodes per world unit along each axis

  // Sets every node walkable where `walkable(node centre)` holds.
  void build(const std::function<bool(Vec2)>& walkable);
  // Walkable: inside a painted cell of `floor` and at least `clearance` world units away from
  // every collider on `obstacleLayer`.
  void buildFromTileMap(const TileMap& floor, int obstacleLayer, float clearance = 0.2f);

  int columns() const { return columns_; }
  int rows() const { return rows_; }
  bool walkableAt(Vec2 world) const;
  Vec2 nodeCenter(int column, int row) const;

  // Waypoints from `from` (exclusive) to the destination or the closest reachable node to
  // it; empty when already there or when no node is walkable.
  std::vector<Vec2> findPath(Vec2 from, Vec2 to) const;
  // A circle of floor that a detour keeps out of.
  struct Disc {
    Vec2 centre;
    float radius = 0;
  };
  // findPath with the nodes whose centres lie inside the discs closed for this one search:
  // a way around figures that stand still. Empty when the destination's node lies in a disc.
  std::vector<Vec2> findPathAround(Vec2 from, Vec2 to, const std::vector<Disc>& keepOut);
  // Straight walkable line between two points (no node on it blocked).
  bool lineOfSight(Vec2 a, Vec2 b) const;
  // The same answer, or a stricter one, from the nodes the segment passes through, visited
  // one by one: a few steps where lineOfSight samples every tenth of a node.
  bool nodesClear(Vec2 a, Vec2 b) const;

  // The first grid made that is shown and enabled, or nullptr.
  static NavGrid* active();

 private:
  int nodeIndex(int column, int row) const { return row * columns_ + column; }
  bool nodeWalkable(int column, int row) const;
  bool nodeOf(Vec2 world, int& column, int& row) const;
  int columns_ = 0, rows_ = 0;
  std::vector<unsigned char> walkable_;
  // The search's per-node scratch, kept between searches so that a plan allocates nothing.
  mutable std::vector<float> cost_;
  mutable std::vector<int> came_;
  mutable std::vector<unsigned char> closed_;
  mutable std::vector<unsigned> stamp_;  // the search that last met each node
  mutable std::vector<int> closedInOrder_;
  mutable unsigned search_ = 0;
};

}  // namespace engine
