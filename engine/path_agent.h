#pragma once
// A walking figure that follows paths on the NavGrid, and the behaviour that keeps pointing it
// at a target object. Both move in the agent phase after lateUpdate, with scaled time.
// An agent whose object has a PersonalSpace keeps out of the room of every other shown body:
// it steps around one in its way, or waits until the way is free.
#include <cstddef>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class DestinationSetter;
class NavGrid;
class Object;
class PersonalSpace;

// The first behaviour of type T on the owner's object, looked up again only when a behaviour
// was added there (behaviours leave only with their object). For the two classes below.
template <class T>
class SiblingLookup {
 public:
  T* of(const Object& o);

 private:
  T* found_ = nullptr;
  size_t behavioursSeen_ = static_cast<size_t>(-1);
};

class PathAgent : public Behaviour {
 public:
  float speed = 3;                  // world units per second
  float endReachedDistance = 0.2f;  // stops this close to the path's end, world units
  float repathDistance = 0.05f;     // a destination moving further than this is re-planned
  NavGrid* grid = nullptr;          // nullptr: NavGrid::active()
  Vec3 destination;                 // z is ignored

  // Units per second of the last move; zero when standing.
  Vec3 velocity() const { return velocity_; }
  // Within endReachedDistance of the end of the path planned to the current destination.
  bool reachedEndOfPath() const { return reached_; }
  bool hasPath() const { return planned_; }
  const std::vector<Vec2>& path() const { return path_; }
  // Seconds it has stood still because others' room closed its way; zero while it walks.
  float waitingFor() const { return waitingFor_; }
  // Plans again on the next advance.
  void searchPath() { planned_ = false; }
  // Stands where it is: the destination becomes its own position and the velocity zero.
  void stopHere();

 protected:
  void advance(float dt) override;

 private:
  NavGrid* floorGrid() const;  // its own grid, else the scene's
  void plan();
  // A destination that moved but stays in straight sight of the last leg's start only moves
  // the path's end: a follower after a walking figure need not search its whole way again.
  bool moveEnd();
  // A body near enough to matter for this frame's step, where it stands and its room plus ours.
  struct Neighbour {
    const PersonalSpace* body;
    Vec2 at;
    float room;
  };
  // A step among the others: where it ends, the neighbour that closed the straight way (null
  // if none did) and whether that one stands at the path's end.
  struct Step {
    Vec2 to;
    const Neighbour* blocker;
    bool blockerAtEnd;
  };
  // Where the step from `from` towards `want` may end without entering another body's room:
  // `want` itself, else the same step turned by up to a right angle to either side, else
  // `from`.
  Step keepApart(Vec2 from, Vec2 want, const PersonalSpace& me);
  // Keeps the other bodies whose rooms a step of `reach` from `from` could enter: the turns
  // tried around one in the way then ask only these few.
  void gatherNeighbours(Vec2 from, float reach, const PersonalSpace& me);
  // The neighbour whose room a step from `from` to `to` enters, coming nearer than before.
  const Neighbour* crowdedBy(Vec2 from, Vec2 to) const;
  // The floor (if any) and the neighbours' rooms let a step from `from` end at `to`.
  bool canStepTo(const NavGrid* g, Vec2 from, Vec2 to) const;
  // A figure standing in a walker's way steps aside for it: across the walker's `step`, away
  // from its line first, else ahead of it. False if it has no room to move either.
  bool makeWay(Vec2 walkerAt, Vec2 step, float dt);
  // Takes a way to the same end that keeps clear of every other shown body, if there is one:
  // for an agent standing at `from` that has waited too long.
  bool planAroundOthers(Vec2 from, const PersonalSpace& me, NavGrid& g);
  // The step from `from` to `want` as the others' rooms allow it: straight, turned aside or
  // none. `nextBefore` is the waypoint the step started towards.
  Vec2 stepAmongOthers(Vec2 from, Vec2 want, size_t nextBefore, const PersonalSpace& me, float dt);
  // Walking freely again: no wait, no blocked time, the first detour after the usual delay.
  void notBlocked();
  std::vector<Vec2> path_;
  size_t next_ = 0;
  Vec2 plannedFor_;
  bool planned_ = false;
  bool reached_ = false;
  Vec3 velocity_;
  Vec2 stoodAt_{1e30f, 1e30f};  // where the last move ended
  float waitingFor_ = 0;
  float blockedFor_ = 0;  // seconds its straight way has been closed, standing or turning aside
  // Seconds of a closed way before it looks for another way around those in it, and again
  // after each such look while the way stays closed.
  static constexpr float kDetourAfter = 0.3f;
  float nextDetour_ = kDetourAfter;  // blocked time of the next look
  bool shortOfEnd_ = false;          // stopped before the end because someone stands there
  float lookAgainIn_ = 0;            // seconds until such an agent tries its last step again
  SiblingLookup<DestinationSetter> setter_;
  SiblingLookup<PersonalSpace> space_;
  std::vector<Neighbour> neighbours_;  // kept between frames so that a step allocates nothing
  float nearestGap_ = 0;               // from the last gather: no other room was closer than this
  // Seconds it may still walk without looking at the others: nobody near at the last look, and
  // nobody shown or gone since (changes as counted then).
  float clearFor_ = 0;
  unsigned clearSince_ = 0;
};

class DestinationSetter : public Behaviour {
 public:
  Object* target = nullptr;
  // Sets the sibling PathAgent's destination to the target's world position. The agent runs
  // it just before it moves, so a target moved as late as lateUpdate is followed.
  void apply();
  // The walker stands at its target: within the agent's end distance of it, give or take
  // `slack` world units (= arrivalSlack). False without a target or an agent. The one test of
  // arrival for every walker.
  bool arrived(float slack = arrivalSlack);
  static constexpr float arrivalSlack = 0.1f;

 private:
  SiblingLookup<PathAgent> agent_;
};

}  // namespace engine
