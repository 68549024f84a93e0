/*
 * Lists behaviours in creation order, each knowing its slot, so that dropping one just blanks an
 * entry and compact() later closes the gaps without reordering.
 */
#include "engine/object_tree.h"

#include <algorithm>

#include "engine/object.h"

namespace engine::detail {

void ObjectTree::add(Behaviour& b) {
  b.slot_ = behaviours_.size();
  b.serial_ = nextSerial_++;
  behaviours_.push_back(&b);
  ++behaviourChanges_;
}

void ObjectTree::drop(Behaviour& b) {
  ++behaviourChanges_;
  if (b.slot_ < behaviours_.size() && behaviours_[b.slot_] == &b) {
    behaviours_[b.slot_] = nullptr;
    ++deadSlots_;
  }
}

void ObjectTree::compact() {
  // With 100 entries, 65 holes pass both tests; with 200, it takes 101.
  if (deadSlots_ > 64 && deadSlots_ * 2 > behaviours_.size()) {
    std::erase(behaviours_, nullptr);
    for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
    deadSlots_ = 0;
  }
}

void forEachInTree(Object& o, const std::function<void(Object&)>& visit) {
  visit(o);
  for (size_t i = 0; i < o.children().size(); ++i) forEachInTree(*o.children()[i], visit);
}

}  // namespace engine::detail
