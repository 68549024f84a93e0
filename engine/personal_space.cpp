#include "engine/personal_space.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

namespace {
std::vector<PersonalSpace*>& bodies() {
  static std::vector<PersonalSpace*> list;
  return list;
}
}  // namespace

PersonalSpace::~PersonalSpace() {
  std::erase(bodies(), this);
}

const std::vector<PersonalSpace*>& PersonalSpace::shown() {
  return bodies();
}

bool PersonalSpace::roomFree(Vec2 at, float radius, const Object* own) {
  for (const PersonalSpace* body : bodies()) {
    bool owned = false;
    for (const Object* o = &body->object(); o && !owned; o = o->parent()) owned = o == own;
    if (owned) continue;
    const float room = radius + body->radius;
    if ((body->object().worldPosition().xy() - at).length() < room) return false;
  }
  return true;
}

void PersonalSpace::onEnable() {
  bodies().push_back(this);
}

void PersonalSpace::onDisable() {
  std::erase(bodies(), this);
}

}  // namespace engine
