#include "engine/path_agent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/nav_grid.h"
#include "engine/object.h"
#include "engine/personal_space.h"

namespace engine {

namespace {
// A detour passes this much further from a body than its room asks, so that its straight legs
// between grid nodes stay out of the room too.
constexpr float kDetourMargin = 0.1f;

// Seconds between two looks of an agent that stopped short of its end for someone standing
// there.
constexpr float kLookAgainAfter = 0.25f;

// A standing agent's destination moved this far is followed, however small repathDistance is.
constexpr float kSettle = 0.01f;

// Turns tried around a body in the way, nearest first: 30, 60 and 90 degrees.
constexpr Vec2 kTurns[] = {{0.8660254f, 0.5f}, {0.5f, 0.8660254f}, {0.0f, 1.0f}};

Vec2 turned(Vec2 v, Vec2 turn, float side) {
  const float s = turn.y * side;
  return {v.x * turn.x - v.y * s, v.x * s + v.y * turn.x};
}

float sqr(Vec2 v) {
  return v.x * v.x + v.y * v.y;
}
}  // namespace

template <class T>
T* SiblingLookup<T>::of(const Object& o) {
  if (o.behaviours().size() != behavioursSeen_) {
    found_ = o.get<T>();
    behavioursSeen_ = o.behaviours().size();
  }
  return found_;
}

NavGrid* PathAgent::floorGrid() const {
  return grid ? grid : NavGrid::active();
}

void PathAgent::plan() {
  NavGrid* g = floorGrid();
  Vec2 from = object().worldPosition().xy();
  plannedFor_ = destination.xy();
  path_ = g ? g->findPath(from, plannedFor_) : std::vector<Vec2>{plannedFor_};
  next_ = 0;
  planned_ = true;
}

bool PathAgent::moveEnd() {
  NavGrid* g = floorGrid();
  if (!g) return false;
  const Vec2 to = destination.xy();
  // On the last leg (or at its end) the leg starts where the agent stands.
  const bool lastLeg = next_ + 1 >= path_.size();
  const Vec2 legStart = lastLeg ? object().worldPosition().xy() : path_[path_.size() - 2];
  if (!g->nodesClear(legStart, to)) return false;
  if (lastLeg) {
    path_.assign(1, to);
    next_ = 0;
  } else {
    path_.back() = to;
  }
  plannedFor_ = to;
  return true;
}

void PathAgent::gatherNeighbours(Vec2 from, float reach, const PersonalSpace& me) {
  neighbours_.clear();
  nearestGap_ = 1e30f;
  for (const PersonalSpace* other : PersonalSpace::shown()) {
    if (other == &me) continue;
    const Object& body = other->object();
    const Vec2 at = body.worldPosition().xy();
    const float room = me.radius + other->radius;
    const Vec2 d = from - at;
    // The larger axis distance is never more than the true one: a safe gap.
    const float apart = std::max(std::fabs(d.x), std::fabs(d.y));
    if (apart - room >= nearestGap_ && apart >= room + reach) continue;
    if (body.isWithin(object())) continue;  // its own seated picture
    nearestGap_ = std::min(nearestGap_, apart - room);
    if (apart < room + reach) neighbours_.push_back({other, at, room});
  }
}

bool PathAgent::canStepTo(const NavGrid* g, Vec2 from, Vec2 to) const {
  return (!g || g->walkableAt(to)) && !crowdedBy(from, to);
}

const PathAgent::Neighbour* PathAgent::crowdedBy(Vec2 from, Vec2 to) const {
  for (const Neighbour& n : neighbours_) {
    const float near = sqr(to - n.at);
    // Already inside (one just came through the door) it may still step away.
    if (near < n.room * n.room && near < sqr(from - n.at)) return &n;
  }
  return nullptr;
}

PathAgent::Step PathAgent::keepApart(Vec2 from, Vec2 want, const PersonalSpace& me) {
  const Vec2 step = want - from;
  gatherNeighbours(from, step.length(), me);
  const Neighbour* inTheWay = crowdedBy(from, want);
  if (!inTheWay) return {want, nullptr, false};
  // One standing at the end is waited for: no way round it gets any closer.
  if ((path_.back() - inTheWay->at).length() < inTheWay->room + endReachedDistance)
    return {from, inTheWay, true};
  const Vec2 toBlocker = inTheWay->at - from;
  // Turn away from the body first: to the right of one on the left, and the other way round.
  const float away = step.x * toBlocker.y - step.y * toBlocker.x > 0 ? -1.0f : 1.0f;
  const NavGrid* g = floorGrid();
  for (const Vec2 turn : kTurns)
    for (const float side : {away, -away}) {
      const Vec2 to = from + turned(step, turn, side);
      if (canStepTo(g, from, to)) return {to, inTheWay, false};
    }
  return {from, inTheWay, false};
}

bool PathAgent::makeWay(Vec2 walkerAt, Vec2 step, float dt) {
  auto* me = space_.of(object());
  if (!isActiveAndEnabled() || !me || !me->isActiveAndEnabled() || velocity_.xy().length() >= 0.1f)
    return false;
  const float length = step.length();
  if (length <= 0) return false;
  const Vec2 ahead = step * (1 / length);
  const Vec2 across{-ahead.y, ahead.x};
  const Vec2 from = object().worldPosition().xy();
  const Vec2 off = from - walkerAt;
  const float side = off.x * across.x + off.y * across.y >= 0 ? 1.0f : -1.0f;
  const NavGrid* g = floorGrid();
  const float reach = speed * dt;
  gatherNeighbours(from, reach, *me);
  for (const Vec2 way : {across * side, across * -side, ahead}) {
    const Vec2 to = from + way * reach;
    if (!canStepTo(g, from, to)) continue;
    object().setWorldPosition({to.x, to.y, object().worldPosition().z});
    planned_ = false;  // back to its spot once the way is free
    return true;
  }
  return false;
}

bool PathAgent::planAroundOthers(Vec2 from, const PersonalSpace& me, NavGrid& g) {
  std::vector<NavGrid::Disc> bodies;
  for (const PersonalSpace* other : PersonalSpace::shown())
    if (other != &me && !other->object().isWithin(object()))
      bodies.push_back(
          {other->object().worldPosition().xy(), me.radius + other->radius + kDetourMargin});
  // Only a way to the same end will do; with none, it waits where it is.
  std::vector<Vec2> detour = g.findPathAround(from, path_.back(), bodies);
  if (detour.empty() || detour.back() != path_.back()) return false;
  path_ = std::move(detour);
  next_ = 0;
  return true;
}

Vec2 PathAgent::stepAmongOthers(Vec2 from, Vec2 want, size_t nextBefore, const PersonalSpace& me,
                                float dt) {
  if (clearFor_ > 0 && clearSince_ == PersonalSpace::changes()) {
    clearFor_ -= dt;
    return want;
  }
  const auto [to, blocker, blockerAtEnd] = keepApart(from, want, me);
  if (!blocker) {
    notBlocked();
    // Nobody can come into its room before the gap closes, even walking straight at it.
    PersonalSpace::noteWalker(speed);
    const float closing = speed + PersonalSpace::fastestWalker();
    clearFor_ = (nearestGap_ - (to - from).length()) / closing - dt;
    clearSince_ = PersonalSpace::changes();
    return to;
  }
  clearFor_ = 0;
  NavGrid* g = floorGrid();
  const Vec2 end = path_.back();
  blockedFor_ += dt;
  if (to == from) {
    next_ = nextBefore;
    waitingFor_ += dt;
    // Someone stands at the end: this is as close as it gets.
    reached_ = (end - from).length() <= endReachedDistance + blocker->room;
    if (auto* other = blocker->body->object().get<PathAgent>())
      other->makeWay(from, want - from, dt);
    shortOfEnd_ = true;
  } else {
    waitingFor_ = 0;
    reached_ = (end - to).length() <= endReachedDistance + 1e-4f;
  }
  // Turned aside or stopped for a while: look for a way that keeps clear of them all, unless
  // it stops for one standing at its end.
  const bool detour =
      blockedFor_ >= nextDetour_ && g && !blockerAtEnd && planAroundOthers(from, me, *g);
  if (blockedFor_ >= nextDetour_) nextDetour_ = blockedFor_ + kDetourAfter;
  // Stepped aside: plan again if the next waypoint went out of straight sight.
  if (!detour && to != from && g && next_ < path_.size() && !g->nodesClear(to, path_[next_]))
    planned_ = false;
  return to;
}

void PathAgent::notBlocked() {
  waitingFor_ = blockedFor_ = 0;
  nextDetour_ = kDetourAfter;
}

void PathAgent::stopHere() {
  destination = object().worldPosition();
  plannedFor_ = destination.xy();
  path_.clear();
  next_ = 0;
  planned_ = true;
  reached_ = true;
  shortOfEnd_ = false;
  notBlocked();
  velocity_ = {};
}

void PathAgent::advance(float dt) {
  // The setter shares the agent's object, which is shown while the agent advances.
  if (auto* setter = setter_.of(object()); setter && setter->enabled()) setter->apply();
  const std::vector<Vec2>::size_type waypoints = path_.size();
  const Vec2 pathEnd = path_.empty() ? Vec2{} : path_.back();
  // Walking, it plans again once the destination has moved repathDistance; standing, it follows
  // any move, so that it never stands off its spot by a stale plan.
  const float moved = (destination.xy() - plannedFor_).length();
  if (!planned_ || ((moved > repathDistance || (reached_ && moved > kSettle)) && !moveEnd()))
    plan();
  if (dt <= 0) return;  // time stands still: so does the agent

  Vec3 start = object().worldPosition();
  // Standing at the end of an unchanged path, on the spot where it stopped: nothing to do. One
  // that stopped short because someone stands at the end looks again now and then.
  if (reached_ && start.xy() == stoodAt_ && path_.size() == waypoints &&
      (path_.empty() || path_.back() == pathEnd)) {
    velocity_ = {};
    if (!shortOfEnd_) return;
    waitingFor_ += dt;
    blockedFor_ += dt;
    if ((lookAgainIn_ -= dt) > 0) return;
    lookAgainIn_ = kLookAgainAfter;
  }
  Vec2 p = start.xy();
  Vec2 end = path_.empty() ? p : path_.back();
  float budget = speed * dt;
  const size_t nextBefore = next_;
  while (budget > 0 && next_ < path_.size() && (end - p).length() > endReachedDistance + 1e-4f) {
    Vec2 wp = path_[next_];
    float d = (wp - p).length();
    // The last leg stops at endReachedDistance from the end.
    float want = next_ + 1 == path_.size() ? d - endReachedDistance : d;
    if (want <= budget) {
      if (next_ + 1 == path_.size()) {
        if (d > 0) p = p + (wp - p) * (want / d);
        budget = 0;
      } else {
        p = wp;
        budget -= d;
        ++next_;
      }
    } else {
      p = p + (wp - p) * (budget / d);
      budget = 0;
    }
  }
  reached_ = (end - p).length() <= endReachedDistance + 1e-4f;
  shortOfEnd_ = false;
  if (auto* me = space_.of(object()); me && me->isActiveAndEnabled() && p != start.xy()) {
    p = stepAmongOthers(start.xy(), p, nextBefore, *me, dt);
  } else {
    notBlocked();
  }
  object().setWorldPosition({p.x, p.y, start.z});
  velocity_ = {(p.x - start.x) / dt, (p.y - start.y) / dt, 0};
  stoodAt_ = p;
}

void DestinationSetter::apply() {
  if (!target) return;
  if (auto* agent = agent_.of(object())) agent->destination = target->worldPosition();
}

bool DestinationSetter::arrived(float slack) {
  auto* agent = agent_.of(object());
  if (!target || !agent) return false;
  const float distance = (target->worldPosition() - object().worldPosition()).length();
  return distance <= agent->endReachedDistance + slack;
}

}  // namespace engine
