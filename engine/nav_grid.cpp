#include "engine/nav_grid.h"

#include <cmath>
#include <limits>
#include <queue>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/runtime_impl.h"
#include "engine/tilemap.h"

namespace engine {

void NavGrid::build(const std::function<bool(Vec2)>& walkable) {
  columns_ = std::max(0, static_cast<int>(std::ceil(width * nodesPerUnit - 1e-4f)));
  rows_ = std::max(0, static_cast<int>(std::ceil(height * nodesPerUnit - 1e-4f)));
  walkable_.assign(static_cast<size_t>(columns_) * rows_, 0);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      walkable_[nodeIndex(c, r)] = walkable(nodeCenter(c, r)) ? 1 : 0;
}

void NavGrid::buildFromTileMap(const TileMap& floor, int obstacleLayer, float clearance) {
  std::vector<const Collider2D*> obstacles;
  for (Behaviour* b : Runtime::current().impl().behaviours)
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
         walkable_[nodeIndex(column, row)];
}

bool NavGrid::nodeOf(Vec2 world, int& column, int& row) const {
  column = static_cast<int>(std::floor((world.x - origin.x) * nodesPerUnit));
  row = static_cast<int>(std::floor((world.y - origin.y) * nodesPerUnit));
  return column >= 0 && row >= 0 && column < columns_ && row < rows_;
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

std::vector<Vec2> NavGrid::findPath(Vec2 from, Vec2 to) const {
  const int count = columns_ * rows_;
  if (count == 0) return {};
  auto distTo = [&](int i, Vec2 p) {
    return (nodeCenter(i % columns_, i / columns_) - p).length();
  };

  // Start: the node under `from`, or the walkable node nearest to it (out of a wall).
  int sc, sr, start = -1;
  if (nodeOf(from, sc, sr) && nodeWalkable(sc, sr)) {
    start = nodeIndex(sc, sr);
  } else {
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i)
      if (walkable_[i] && distTo(i, from) < best) best = distTo(i, from), start = i;
  }
  if (start < 0) return {};
  bool startInWall = !walkableAt(from);

  int gc, gr;
  int goal = nodeOf(to, gc, gr) && nodeWalkable(gc, gr) ? nodeIndex(gc, gr) : -1;

  // A* over 8 neighbours; a diagonal step needs both side nodes walkable (no corner cutting).
  // Without a reachable goal it explores the whole region and keeps the node closest to `to`.
  const float diag = std::sqrt(2.0f);
  std::vector<float>& g = cost_;
  std::vector<int>& came = came_;
  std::vector<unsigned char>& closed = closed_;
  // The scratch of a node is reset when the search first meets it, not for the whole grid.
  if (stamp_.size() != static_cast<size_t>(count)) {
    stamp_.assign(count, 0);
    g.resize(count);
    came.resize(count);
    closed.resize(count);
  }
  if (++search_ == 0) {  // the count came round: no stamp may look like this search's
    std::fill(stamp_.begin(), stamp_.end(), 0u);
    search_ = 1;
  }
  const unsigned search = search_;
  auto meet = [&](int i) {
    if (stamp_[i] == search) return;
    stamp_[i] = search;
    g[i] = std::numeric_limits<float>::max();
    came[i] = -1;
    closed[i] = 0;
  };
  auto h = [&](int i) {
    if (goal < 0) return 0.0f;
    float dx = std::fabs(static_cast<float>(i % columns_ - gc)),
          dy = std::fabs(static_cast<float>(i / columns_ - gr));
    return (dx + dy) + (diag - 2) * std::min(dx, dy);
  };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  meet(start);
  g[start] = 0;
  open.push({h(start), start});
  std::vector<int>& closedInOrder = closedInOrder_;
  closedInOrder.clear();
  while (!open.empty()) {
    auto [f, i] = open.top();
    open.pop();
    if (closed[i]) continue;
    closed[i] = 1;
    closedInOrder.push_back(i);
    if (i == goal) break;
    int c = i % columns_, r = i / columns_;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        int nc = c + dx, nr = r + dy;
        if (!nodeWalkable(nc, nr)) continue;
        if (dx && dy && (!nodeWalkable(c + dx, r) || !nodeWalkable(c, r + dy))) continue;
        int n = nodeIndex(nc, nr);
        meet(n);
        float cost = g[i] + (dx && dy ? diag : 1.0f);
        if (cost < g[n]) {
          g[n] = cost;
          came[n] = i;
          open.push({cost + h(n), n});
        }
      }
  }
  int end = goal;
  if (goal < 0 || stamp_[goal] != search || !closed[goal]) {
    // No way to the goal: the first node reached that lies closest to it.
    end = start;
    float bestDist = distTo(start, to);
    for (const int i : closedInOrder)
      if (const float d = distTo(i, to); d < bestDist - 1e-6f) bestDist = d, end = i;
  }

  std::vector<Vec2> nodes;
  for (int i = end; i >= 0; i = came[i]) nodes.push_back(nodeCenter(i % columns_, i / columns_));
  std::reverse(nodes.begin(), nodes.end());
  if (end == goal) nodes.back() = to;  // walk to the exact point, not the node's centre

  // Smoothing: from each anchor, jump to the furthest waypoint in straight sight. Out of a
  // wall, the first leg goes to the nearest walkable node.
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
        const int i = nodeIndex(c, r);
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

namespace {
// Every grid in existence, in the order they were made.
std::vector<NavGrid*>& allGrids() {
  static std::vector<NavGrid*> grids;
  return grids;
}
}  // namespace

NavGrid::NavGrid() {
  allGrids().push_back(this);
}

NavGrid::~NavGrid() {
  std::erase(allGrids(), this);
}

NavGrid* NavGrid::active() {
  for (NavGrid* g : allGrids())
    if (g->isActiveAndEnabled()) return g;
  return nullptr;
}

}  // namespace engine
