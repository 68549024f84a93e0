#include "engine/path_agent.h"

#include "engine/nav_grid.h"
#include "engine/object.h"

namespace engine {

template <class T>
T* SiblingLookup<T>::of(const Object& o) {
  if (o.behaviours().size() != behavioursSeen_) {
    found_ = o.get<T>();
    behavioursSeen_ = o.behaviours().size();
  }
  return found_;
}

void PathAgent::plan() {
  NavGrid* g = grid ? grid : NavGrid::active();
  Vec2 from = object().worldPosition().xy();
  plannedFor_ = destination.xy();
  path_ = g ? g->findPath(from, plannedFor_) : std::vector<Vec2>{plannedFor_};
  next_ = 0;
  planned_ = true;
}

bool PathAgent::moveEnd() {
  NavGrid* g = grid ? grid : NavGrid::active();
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

void PathAgent::stopHere() {
  destination = object().worldPosition();
  plannedFor_ = destination.xy();
  path_.clear();
  next_ = 0;
  planned_ = true;
  reached_ = true;
  velocity_ = {};
}

void PathAgent::advance(float dt) {
  // The setter shares the agent's object, which is shown while the agent advances.
  if (auto* setter = setter_.of(object()); setter && setter->enabled()) setter->apply();
  const std::vector<Vec2>::size_type waypoints = path_.size();
  const Vec2 pathEnd = path_.empty() ? Vec2{} : path_.back();
  if (!planned_ || ((destination.xy() - plannedFor_).length() > repathDistance && !moveEnd()))
    plan();
  if (dt <= 0) return;  // time stands still: so does the agent

  Vec3 start = object().worldPosition();
  // Standing at the end of an unchanged path, on the spot where it stopped: nothing to do.
  if (reached_ && start.xy() == stoodAt_ && path_.size() == waypoints &&
      (path_.empty() || path_.back() == pathEnd)) {
    velocity_ = {};
    return;
  }
  Vec2 p = start.xy();
  Vec2 end = path_.empty() ? p : path_.back();
  float budget = speed * dt;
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
  object().setWorldPosition({p.x, p.y, start.z});
  velocity_ = {(p.x - start.x) / dt, (p.y - start.y) / dt, 0};
  reached_ = (end - p).length() <= endReachedDistance + 1e-4f;
  stoodAt_ = p;
}

void DestinationSetter::apply() {
  if (!target) return;
  if (auto* agent = agent_.of(object())) agent->destination = target->worldPosition();
}

}  // namespace engine
