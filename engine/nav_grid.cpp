#include "engine/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/runtime_impl.h"
#include "engine/tilemap.h"

namespace engine {

void NavGrid::build(const std::function<bool(Vec2)>& walkable) {
  columns_ = std::max(0, static_cast<int>(std::ceil(width * nodesPerUnit - 1e-4f)));
  rows_ = std::max(0, static_cast<int>(std::ceil(height * nodesPerUnit - 1e-4f)));
  walkable_.assign(static_cast<size_t>(stride()) * (rows_ + 2), 0);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) walkable_[cell(c, r)] = walkable(nodeCenter(c, r)) ? 1 : 0;
}

void NavGrid::buildFromTileMap(const TileMap& floor, int obstacleLayer, float clearance) {
  std::vector<const Collider2D*> obstacles;
  for (Behaviour* b : Runtime::current().impl().tree.behaviours())
    if (auto* c = dynamic_cast<const Collider2D*>(b);
        c && c->isActiveAndEnabled() && c->layer() == obstacleLayer)
      obstacles.push_back(c);
  // The node centre and eight points around it at `clearance` must be clear of obstacles.
  std::vector<Vec2> probes{{0, 0}};
  if (clearance > 0)
    for (int i = 0; i < 8; ++i) {
      float a = static_cast<float>(i) * 3.14159265f / 4;
      probes.push_back({std::cos(a) * clearance, std::sin(a) * clearance});
    }
  // Each obstacle's bounds, widened by the clearance: only a node inside them is probed.
  std::vector<Rect> near;
  for (const Collider2D* c : obstacles) {
    const Rect b = c->worldBounds();
    near.push_back({b.x - clearance, b.y - clearance, b.w + 2 * clearance, b.h + 2 * clearance});
  }
  build([&](Vec2 p) {
    Vec3Int cell = floor.worldToCell({p.x, p.y, 0});
    if (!floor.hasTile(cell.x, cell.y, 0)) return false;
    for (size_t i = 0; i < obstacles.size(); ++i) {
      const Rect& b = near[i];
      if (p.x < b.x || p.y < b.y || p.x > b.x + b.w || p.y > b.y + b.h) continue;
      for (Vec2 d : probes)
        if (obstacles[i]->containsPoint(p + d)) return false;
    }
    return true;
  });
}

Vec2 NavGrid::nodeCenter(int column, int row) const {
  float step = 1.0f / static_cast<float>(nodesPerUnit);
  return {origin.x + (static_cast<float>(column) + 0.5f) * step,
          origin.y + (static_cast<float>(row) + 0.5f) * step};
}

bool NavGrid::nodeWalkable(int column, int row) const {
  return column >= 0 && row >= 0 && column < columns_ && row < rows_ &&
         walkable_[cell(column, row)];
}

bool NavGrid::nodeOf(Vec2 world, int& column, int& row) const {
  column = static_cast<int>(std::floor((world.x - origin.x) * nodesPerUnit));
  row = static_cast<int>(std::floor((world.y - origin.y) * nodesPerUnit));
  return column >= 0 && row >= 0 && column < columns_ && row < rows_;
}

void NavGrid::close(const Rect& area) {
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      if (area.contains(nodeCenter(c, r))) walkable_[cell(c, r)] = 0;
}

bool NavGrid::walkableAt(Vec2 world) const {
  int c, r;
  return nodeOf(world, c, r) && nodeWalkable(c, r);
}

bool NavGrid::lineOfSight(Vec2 a, Vec2 b) const {
  float len = (b - a).length();
  float step = 0.1f / static_cast<float>(nodesPerUnit);  // a tenth of a node
  int n = std::max(1, static_cast<int>(std::ceil(len / step)));
  for (int i = 0; i <= n; ++i)
    if (!walkableAt(a + (b - a) * (static_cast<float>(i) / static_cast<float>(n)))) return false;
  return true;
}

bool NavGrid::nodesClear(Vec2 a, Vec2 b) const {
  // Grid traversal in node units: step into whichever neighbour the segment reaches first.
  const float k = static_cast<float>(nodesPerUnit);
  const float ax = (a.x - origin.x) * k, ay = (a.y - origin.y) * k;
  const float bx = (b.x - origin.x) * k, by = (b.y - origin.y) * k;
  int c = static_cast<int>(std::floor(ax)), r = static_cast<int>(std::floor(ay));
  const int ec = static_cast<int>(std::floor(bx)), er = static_cast<int>(std::floor(by));
  const float dx = bx - ax, dy = by - ay;
  const int sc = dx > 0 ? 1 : -1, sr = dy > 0 ? 1 : -1;
  const float inf = std::numeric_limits<float>::infinity();
  const float tdx = dx != 0 ? std::fabs(1 / dx) : inf, tdy = dy != 0 ? std::fabs(1 / dy) : inf;
  float tx = dx != 0 ? (sc > 0 ? std::floor(ax) + 1 - ax : ax - std::floor(ax)) * tdx : inf;
  float ty = dy != 0 ? (sr > 0 ? std::floor(ay) + 1 - ay : ay - std::floor(ay)) * tdy : inf;
  for (int guard = std::abs(ec - c) + std::abs(er - r) + 2; guard > 0; --guard) {
    if (!nodeWalkable(c, r)) return false;
    if (c == ec && r == er) return true;
    if (tx < ty) {
      tx += tdx;
      c += sc;
    } else if (ty < tx) {
      ty += tdy;
      r += sr;
    } else {  // through a corner: both side nodes must be free, as for a diagonal step
      if (!nodeWalkable(c + sc, r) || !nodeWalkable(c, r + sr)) return false;
      tx += tdx;
      ty += tdy;
      c += sc;
      r += sr;
    }
  }
  return nodeWalkable(ec, er);
}

namespace {
// The eight neighbours in the order the search visits them: row below, own row, row above,
// each from left to right.
struct Neighbour {
  int dx, dy;
};
constexpr Neighbour kNeighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                     {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// An open cell's key in the search's heap: the bits of its estimate above its index. Estimates
// are never negative nor NaN, so the keys order as the (estimate, cell) pairs do: the cells
// leave the heap in the order a std::priority_queue of those pairs gives them. (The bits are
// copied: the browser build's library has no std::bit_cast.)
std::uint64_t openKey(float estimate, int cell) {
  std::uint32_t bits;
  std::memcpy(&bits, &estimate, sizeof bits);
  return std::uint64_t{bits} << 32 | static_cast<std::uint32_t>(cell);
}
int keyCell(std::uint64_t key) {
  return static_cast<int>(key & 0xffffffffu);
}
}  // namespace

int NavGrid::startCell(Vec2 from) const {
  int c, r;
  if (nodeOf(from, c, r) && nodeWalkable(c, r)) return cell(c, r);
  // Out of a wall: the walkable node nearest to it, the first of equals.
  int start = -1;
  float best = std::numeric_limits<float>::max();
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) {
      const int i = cell(column, row);
      if (!walkable_[i]) continue;
      if (const float d = (nodeCenter(column, row) - from).length(); d < best) best = d, start = i;
    }
  return start;
}

void NavGrid::search(int start, int goal) const {
  // A* over 8 neighbours; a diagonal step needs both side nodes walkable (no corner cutting).
  const float diag = std::sqrt(2.0f);
  if (scratch_.size() != walkable_.size()) scratch_.assign(walkable_.size(), Scratch{});
  if (++search_ == 0) {  // the count came round: no stamp may look like this search's
    for (Scratch& s : scratch_) s.stamp = 0;
    search_ = 1;
  }
  const unsigned now = search_;
  auto meet = [&](int i) -> Scratch& {
    Scratch& s = scratch_[i];
    if (s.stamp != now) s = {now, std::numeric_limits<float>::max(), -1, false};
    return s;
  };
  // Octile distance to the goal, in nodes; from grid coordinates with the border's offset.
  const int w = stride();
  const int gc = goal % w, gr = goal / w;
  auto h = [&](int c, int r) {
    if (goal < 0) return 0.0f;
    float dx = std::fabs(static_cast<float>(c - gc)), dy = std::fabs(static_cast<float>(r - gr));
    return (dx + dy) + (diag - 2) * std::min(dx, dy);
  };
  // The least key on top, on a buffer kept between searches.
  constexpr std::greater<> after{};
  open_.clear();
  closedInOrder_.clear();
  meet(start).cost = 0;
  open_.push_back(openKey(h(start % w, start / w), start));
  while (!open_.empty()) {
    const int i = keyCell(open_.front());
    std::pop_heap(open_.begin(), open_.end(), after);
    open_.pop_back();
    Scratch& at = scratch_[i];
    if (at.closed) continue;
    at.closed = true;
    closedInOrder_.push_back(i);
    if (i == goal) break;
    const int c = i % w, r = i / w;
    for (const Neighbour step : kNeighbours) {
      const int n = i + step.dy * w + step.dx;
      if (!walkable_[n]) continue;
      const bool diagonal = step.dx && step.dy;
      if (diagonal && (!walkable_[i + step.dx] || !walkable_[i + step.dy * w])) continue;
      Scratch& next = meet(n);
      const float cost = at.cost + (diagonal ? diag : 1.0f);
      if (cost < next.cost) {
        next.cost = cost;
        next.came = i;
        open_.push_back(openKey(cost + h(c + step.dx, r + step.dy), n));
        std::push_heap(open_.begin(), open_.end(), after);
      }
    }
  }
}

int NavGrid::closestClosed(int start, Vec2 to) const {
  int end = start;
  float bestDist = (cellCenter(start) - to).length();
  for (const int i : closedInOrder_)
    if (const float d = (cellCenter(i) - to).length(); d < bestDist - 1e-6f) bestDist = d, end = i;
  return end;
}

std::vector<Vec2> NavGrid::findPath(Vec2 from, Vec2 to) const {
  if (columns_ * rows_ == 0) return {};
  // A destination in straight sight from a walkable start is the whole way: the search would
  // reach it, and smoothing would keep it alone.
  if (nodesClear(from, to)) return {to};
  const int start = startCell(from);
  if (start < 0) return {};
  const bool startInWall = !walkableAt(from);

  int gc, gr;
  const int goal = nodeOf(to, gc, gr) && nodeWalkable(gc, gr) ? cell(gc, gr) : -1;
  search(start, goal);
  // No way to the goal: the first node reached that lies closest to it.
  const bool reached = goal >= 0 && scratch_[goal].stamp == search_ && scratch_[goal].closed;
  const int end = reached ? goal : closestClosed(start, to);

  nodes_.clear();
  for (int i = end; i >= 0; i = scratch_[i].came) nodes_.push_back(cellCenter(i));
  std::reverse(nodes_.begin(), nodes_.end());
  if (end == goal) nodes_.back() = to;  // walk to the exact point, not the node's centre
  return smoothed(from, startInWall);
}

std::vector<Vec2> NavGrid::smoothed(Vec2 from, bool startInWall) const {
  // From each anchor, jump to the furthest waypoint in straight sight. Out of a wall, the first
  // leg goes to the nearest walkable node.
  const std::vector<Vec2>& nodes = nodes_;
  std::vector<Vec2> path;
  Vec2 anchor = from;
  int at = -1;
  if (startInWall) {
    path.push_back(nodes.front());
    anchor = nodes.front();
    at = 0;
  }
  const int last = static_cast<int>(nodes.size()) - 1;
  while (at < last) {
    int next = at + 1;
    for (int j = last; j > at + 1; --j)
      if (nodesClear(anchor, nodes[j])) {
        next = j;
        break;
      }
    path.push_back(nodes[next]);
    anchor = nodes[next];
    at = next;
  }
  return path;
}

std::vector<Vec2> NavGrid::findPathAround(Vec2 from, Vec2 to, const std::vector<Disc>& keepOut) {
  // A destination inside a disc has no way round to it: no search for the closest point.
  int gc, gr;
  if (nodeOf(to, gc, gr))
    for (const Disc& disc : keepOut)
      if ((nodeCenter(gc, gr) - disc.centre).length() < disc.radius) return {};
  std::vector<int> closedNow;
  for (const Disc& disc : keepOut) {
    int c0, r0, c1, r1;
    nodeOf(disc.centre - Vec2{disc.radius, disc.radius}, c0, r0);
    nodeOf(disc.centre + Vec2{disc.radius, disc.radius}, c1, r1);
    for (int r = std::max(r0, 0); r <= std::min(r1, rows_ - 1); ++r)
      for (int c = std::max(c0, 0); c <= std::min(c1, columns_ - 1); ++c) {
        const int i = cell(c, r);
        if (walkable_[i] && (nodeCenter(c, r) - disc.centre).length() < disc.radius) {
          walkable_[i] = 0;
          closedNow.push_back(i);
        }
      }
  }
  std::vector<Vec2> path = findPath(from, to);
  for (const int i : closedNow) walkable_[i] = 1;
  return path;
}

NavGrid::NavGrid() {
  object().runtime().impl().crowd.grids.push_back(this);
}

NavGrid::~NavGrid() {
  std::erase(object().runtime().impl().crowd.grids, this);
}

NavGrid* NavGrid::active() {
  for (NavGrid* g : Runtime::current().impl().crowd.grids)
    if (g->isActiveAndEnabled()) return g;
  return nullptr;
}

}  // namespace engine
