#pragma once
// The room a figure's body takes on the floor. Walking PathAgents keep out of every shown body's
// room: two figures never come closer than their two radii together.
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class PersonalSpace : public Behaviour {
 public:
  float radius = 0.2f;  // world units around the object's position

  ~PersonalSpace() override;
  // Every enabled and shown body, in the order they were shown: the same order on every run.
  static const std::vector<PersonalSpace*>& shown();
  // No shown body but those of `own` and `alsoOwn` (and their children) has its room within
  // `radius` of `at`.
  static bool roomFree(Vec2 at, float radius, const Object* own, const Object* alsoOwn = nullptr);
  // Counts every body shown or gone: an agent that found nobody near may walk on without
  // looking again while it stays the same and the others cannot have come close.
  static unsigned changes();
  // The fastest speed of any walking body so far (world units a second): how soon another
  // can close a gap.
  static float fastestWalker();
  static void noteWalker(float speed);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
