/*
 * Keeps one process-wide list of enabled bodies, joined in onEnable and left in onDisable or the
 * destructor, plus a change counter that lets a walker reuse its last look while the count stands
 * still.
 */
#include "engine/personal_space.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

namespace {
struct Crowd {
  std::vector<PersonalSpace*> shown;
  unsigned changes = 0;
  float fastest = 0;
};

Crowd& crowd() {
  static Crowd c;
  return c;
}

std::vector<PersonalSpace*>& bodies() {
  return crowd().shown;
}

// Counts a change only if the body was listed, so onDisable followed by the destructor counts
// once.
void forget(PersonalSpace* body) {
  if (std::erase(bodies(), body)) ++crowd().changes;
}
}  // namespace

PersonalSpace::~PersonalSpace() {
  forget(this);
}

unsigned PersonalSpace::changes() {
  return crowd().changes;
}

float PersonalSpace::fastestWalker() {
  return crowd().fastest;
}

// The maximum never falls, so clear times divided by it err on the short side.
void PersonalSpace::noteWalker(float speed) {
  crowd().fastest = std::max(crowd().fastest, speed);
}

const std::vector<PersonalSpace*>& PersonalSpace::shown() {
  return bodies();
}

bool PersonalSpace::roomFree(Vec2 at, float radius, const Object* own) {
  for (const PersonalSpace* body : bodies()) {
    if (own && body->object().isWithin(*own)) continue;
    const float room = radius + body->radius;
    // Touching is free: radii 0.5 and 0.25 at distance 0.75 pass.
    if ((body->object().worldPosition().xy() - at).length() < room) return false;
  }
  return true;
}

void PersonalSpace::onEnable() {
  bodies().push_back(this);
  ++crowd().changes;
}

void PersonalSpace::onDisable() {
  forget(this);
}

}  // namespace engine
