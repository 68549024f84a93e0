#pragma once
// Engine-internal: waking and first frames. Wakes are held while a template or scene builder
// runs; a woken behaviour waits here for its first frame (start), which it gets at the start
// of the first frame it is enabled and shown in.
#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

namespace detail {

class HookLists;
class ObjectTree;

class StartQueue {
 public:
  StartQueue(const ObjectTree& tree, HookLists& hooks) : tree_(tree), hooks_(hooks) {}

  // awake(), then onEnable() if it is enabled and shown; its first frame is to come.
  void wake(Behaviour& b);
  // While a builder runs, wakes wait until it returns; builders nest.
  bool deferring() const { return deferDepth_ > 0; }
  void deferWake(Behaviour& b) { pendingWake_.push_back(&b); }
  void beginDefer() { ++deferDepth_; }
  void endDefer();
  // The start pass of a frame.
  void runStarts();
  // A destroyed behaviour waits for nothing.
  void forget(Behaviour& b);

 private:
  const ObjectTree& tree_;
  HookLists& hooks_;
  int deferDepth_ = 0;
  std::vector<Behaviour*> pendingWake_;
  std::vector<Behaviour*> pendingStart_;
  // What the last start pass saw: while nothing is shown, enabled, added or destroyed, the
  // behaviours left waiting cannot start, and the pass is skipped.
  std::array<std::uint64_t, 4> startStamp_{};
};

}  // namespace detail
}  // namespace engine
