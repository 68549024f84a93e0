/*
 * Keeps colliders sorted by serial through a binary search on insertion, so one added late still
 * lands in its place; removal skips the scan for behaviours never added.
 */
#include "engine/collider_list.h"

#include <algorithm>
#include <cstdint>

#include "engine/behaviour.h"

namespace engine::detail {

void ColliderList::add(Behaviour& b) {
  b.inColliders_ = true;
  const auto madeBefore = [](const Behaviour* c, std::uint64_t serial) {
    return c->serial_ < serial;
  };
  colliders_.insert(std::lower_bound(colliders_.begin(), colliders_.end(), b.serial_, madeBefore),
                    &b);
}

void ColliderList::remove(Behaviour& b) {
  if (b.inColliders_) std::erase(colliders_, &b);
}

}  // namespace engine::detail
