#pragma once
// Engine-internal: removal is done at the end of the frame. Removed objects are marked at
// once and swept here: their behaviours are disabled, then the topmost removed objects are
// destroyed with everything below them, in tree order.
#include <vector>

namespace engine {

class Object;

namespace detail {

class HookLists;
class ObjectTree;
class WaitQueue;

class RemovalSweep {
 public:
  RemovalSweep(ObjectTree& tree, HookLists& hooks, WaitQueue& waits)
      : tree_(tree), hooks_(hooks), waits_(waits) {}

  // Something was removed since the last sweep.
  void noteRemoval() { anyRemoved_ = true; }
  // `o` was removed (or moved while removed): it may be the topmost removed one.
  void queue(Object& o) { removedTops_.push_back(&o); }
  // A queued object destroyed before the sweep.
  void unqueue(Object& o);
  // Destroys every removed object; destructors that remove more are swept in the same call.
  void sweep();

 private:
  ObjectTree& tree_;
  HookLists& hooks_;
  WaitQueue& waits_;
  bool anyRemoved_ = false;
  // The objects queued since the last sweep: the topmost removed objects are among them, so
  // the sweep need not walk the whole tree to find them.
  std::vector<Object*> removedTops_;
};

}  // namespace detail
}  // namespace engine
