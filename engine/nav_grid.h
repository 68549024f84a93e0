#pragma once
// A walkable grid over world space for path finding: A* over 8 neighbours without cutting
// corners, then smoothed by line of sight. A destination that cannot be reached gives a path
// to the reachable node closest to it.
#include <cstdint>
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
  // Closes every node whose centre lies in `area`: floor that the walkers of this grid keep
  // out of.
  void close(const Rect& area);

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
  // The walkable flags carry a border of closed nodes around the grid: the search steps to a
  // neighbour without asking whether it lies on the grid. A cell's index grows with the row,
  // then the column, as a node's would without the border, so ties in the search break the
  // same way.
  int stride() const { return columns_ + 2; }
  int cell(int column, int row) const { return (row + 1) * stride() + column + 1; }
  int columnOf(int cell) const { return cell % stride() - 1; }
  int rowOf(int cell) const { return cell / stride() - 1; }
  Vec2 cellCenter(int cell) const { return nodeCenter(columnOf(cell), rowOf(cell)); }
  bool nodeWalkable(int column, int row) const;
  bool nodeOf(Vec2 world, int& column, int& row) const;
  // The cell a path from `from` starts on: its own, or the walkable one nearest to it; -1 if
  // none is walkable.
  int startCell(Vec2 from) const;
  // A* from cell `start` towards cell `goal` (-1: none reachable, explore the whole region).
  // Leaves the closed cells in closedInOrder_ and each one's predecessor in the scratch.
  void search(int start, int goal) const;
  // Of `start` and the cells closed by the search, the first that lies closest to `to`.
  int closestClosed(int start, Vec2 to) const;
  // The waypoints of nodes_ that a walker from `from` needs, in straight sight of each other.
  std::vector<Vec2> smoothed(Vec2 from, bool startInWall) const;

  int columns_ = 0, rows_ = 0;
  std::vector<unsigned char> walkable_;  // by cell(), with the closed border
  // The search's per-cell scratch, kept between searches so that a plan allocates little. A
  // cell's scratch is reset when a search first meets it, not for the whole grid.
  struct Scratch {
    unsigned stamp = 0;  // the search that last met the cell
    float cost = 0;      // of the cheapest way found to it
    int came = -1;       // the cell before it on that way
    bool closed = false;
  };
  mutable std::vector<Scratch> scratch_;
  mutable std::vector<std::uint64_t> open_;  // the open cells as a heap, by estimate and cell
  mutable std::vector<int> closedInOrder_;
  mutable std::vector<Vec2> nodes_;  // the found way's node centres, before smoothing
  mutable unsigned search_ = 0;
};

}  // namespace engine
