#include "engine/removal_sweep.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/hook_lists.h"
#include "engine/object.h"
#include "engine/object_tree.h"
#include "engine/wait_queue.h"

namespace engine::detail {

namespace {
// The sibling indices from the root down to `o`: comparing two of them orders by tree order.
std::vector<int> treePath(const Object& o) {
  std::vector<int> path;
  for (const Object* at = &o; at; at = at->parent()) path.push_back(at->siblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

// Sorts objects of the tree in tree order (pre-order) and drops repeats.
void sortInTreeOrder(std::vector<Object*>& objects) {
  if (objects.size() < 2) return;
  std::vector<std::pair<std::vector<int>, Object*>> keyed;
  for (Object* o : objects) keyed.emplace_back(treePath(*o), o);
  std::sort(keyed.begin(), keyed.end());
  keyed.erase(std::unique(keyed.begin(), keyed.end()), keyed.end());
  objects.clear();
  for (auto& [path, o] : keyed) objects.push_back(o);
}
}  // namespace

void RemovalSweep::unqueue(Object& o) {
  std::erase(removedTops_, &o);
}

void RemovalSweep::sweep() {
  while (anyRemoved_) {
    anyRemoved_ = false;
    // Topmost removed objects (removal covers the whole subtree below one), in tree order.
    std::vector<Object*> tops;
    const std::vector<Object*> queued = std::move(removedTops_);
    removedTops_.clear();
    for (Object* o : queued) {
      o->removalQueued_ = false;
      if (o->removed() && (!o->parent() || !o->parent()->removed())) tops.push_back(o);
    }
    sortInTreeOrder(tops);
    for (Object* top : tops)
      forEachInTree(*top, [this](Object& o) {
        for (size_t i = 0; i < o.behaviours().size(); ++i) {
          Behaviour* b = o.behaviours()[i].get();
          b->stopAll();
          b->cancelRepeats();
          if (b->live_) {
            hooks_.setLive(*b, false);
            b->onDisable();
          }
        }
      });
    waits_.flushGraveyard();
    std::vector<std::unique_ptr<Object>> doomed;
    for (Object* top : tops) {
      auto& list = top->parent() ? top->parent_->children_ : tree_.roots;
      auto it = std::find_if(list.begin(), list.end(), [top](auto& p) { return p.get() == top; });
      if (it == list.end()) continue;
      doomed.push_back(std::move(*it));
      list.erase(it);
    }
    doomed.clear();  // destructors may remove more; the loop takes them too
    waits_.flushGraveyard();
  }
  tree_.compact();
  hooks_.compactHooks();
}

}  // namespace engine::detail
