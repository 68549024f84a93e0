#pragma once
// Engine-internal: a runtime's objects. The tree owns them through its roots; every behaviour
// is also listed in creation order, which the passes and the look-ups over all behaviours
// follow.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace engine::detail {

class ObjectTree {
 public:
  std::vector<std::unique_ptr<Object>> roots;

  // Every behaviour in creation order (nullptr where one was destroyed).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  // Counts behaviours added and destroyed.
  std::uint64_t behaviourChanges() const { return behaviourChanges_; }
  // Counts behaviours enabled or disabled.
  std::uint64_t enableChanges() const { return enableChanges_; }
  void countEnableChange() { ++enableChanges_; }
  // The serial of the next behaviour made: every one made before has a smaller one.
  std::uint64_t nextSerial() const { return nextSerial_; }

  // Lists a new behaviour last, with the next serial.
  void add(Behaviour& b);
  // Takes a destroyed behaviour off the list, leaving a hole.
  void drop(Behaviour& b);
  // Closes the holes once they are more than half of a list of some length.
  void compact();

 private:
  std::vector<Behaviour*> behaviours_;
  size_t deadSlots_ = 0;
  std::uint64_t behaviourChanges_ = 0;
  std::uint64_t enableChanges_ = 0;
  std::uint64_t nextSerial_ = 0;
};

// Visits `o` and its subtree in pre-order (tree order).
void forEachInTree(Object& o, const std::function<void(Object&)>& visit);

}  // namespace engine::detail
