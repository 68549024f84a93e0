/*
 * Keeps the current runtime's list of shown bodies and answers whether a spot is clear of them.
 * Enabling appends a body; disabling or destroying removes it, and both raise the change counter.
 */
#include "engine/personal_space.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/runtime_impl.h"

namespace engine {

namespace {
detail::Crowd& crowd() {
  return Runtime::current().impl().crowd;
}

detail::Crowd& crowdOf(const PersonalSpace& body) {
  // Goes through the body's own runtime, so it leaves the same list it joined whichever runtime is
  // current.
  return body.object().runtime().impl().crowd;
}

void forget(PersonalSpace& body) {
  detail::Crowd& c = crowdOf(body);
  // Counts only a real removal: destroying an already disabled body changes nothing.
  if (std::erase(c.shown, &body)) ++c.changes;
}
}  // namespace

PersonalSpace::~PersonalSpace() {
  forget(*this);
}

unsigned PersonalSpace::changes() {
  return crowd().changes;
}

float PersonalSpace::fastestWalker() {
  return crowd().fastest;
}

void PersonalSpace::noteWalker(float speed) {
  crowd().fastest = std::max(crowd().fastest, speed);
}

const std::vector<PersonalSpace*>& PersonalSpace::shown() {
  return crowd().shown;
}

bool PersonalSpace::roomFree(Vec2 at, float radius, const Object* own, const Object* alsoOwn) {
  for (const PersonalSpace* body : crowd().shown) {
    if (own && body->object().isWithin(*own)) continue;
    if (alsoOwn && body->object().isWithin(*alsoOwn)) continue;
    const float room = radius + body->radius;
    // Touching is allowed: radii 0.25 and 0.25 need 0.5, and a distance of exactly 0.5 passes.
    if ((body->object().worldPosition().xy() - at).length() < room) return false;
  }
  return true;
}

void PersonalSpace::onEnable() {
  detail::Crowd& c = crowdOf(*this);
  c.shown.push_back(this);
  ++c.changes;
}

void PersonalSpace::onDisable() {
  forget(*this);
}

}  // namespace engine
