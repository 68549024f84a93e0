#include "engine/start_queue.h"

#include <algorithm>

#include "engine/hook_lists.h"
#include "engine/object.h"
#include "engine/object_tree.h"

namespace engine::detail {

void StartQueue::wake(Behaviour& b) {
  if (b.awoken_) return;
  b.awoken_ = true;
  pendingStart_.push_back(&b);
  b.awake();
  if (b.enabled_ && !b.live_ && !b.object_->removed() && b.object_->activeInHierarchy()) {
    hooks_.setLive(b, true);
    b.onEnable();
  }
}

void StartQueue::endDefer() {
  if (--deferDepth_ > 0) return;
  while (!pendingWake_.empty()) {
    auto batch = std::move(pendingWake_);
    pendingWake_.clear();
    for (size_t i = 0; i < batch.size(); ++i) {
      Behaviour* b = batch[i];
      // A wake may destroy nothing (removal waits for the frame's end), so `b` is alive.
      if (!b->awoken_ && !b->object_->removed() && b->object_->activeInHierarchy()) wake(*b);
    }
  }
}

void StartQueue::runStarts() {
  const std::array<std::uint64_t, 4> stamp{Object::hierarchyGeneration_, tree_.enableChanges(),
                                           tree_.behaviourChanges(), pendingStart_.size()};
  if (stamp == startStamp_) return;
  auto batch = std::move(pendingStart_);
  pendingStart_.clear();
  std::vector<Behaviour*> later;
  bool anyStarted = false;
  for (size_t i = 0; i < batch.size(); ++i) {
    Behaviour* b = batch[i];
    if (b->started_ || b->object_->removed()) continue;
    if (!b->live_) {       // live_: enabled, awoken and shown, kept exactly
      later.push_back(b);  // starts on the first frame it is shown and enabled
      continue;
    }
    b->started_ = true;
    hooks_.enterHooks(*b);
    b->start();
    anyStarted = true;
  }
  // Behaviours that woke during this pass start next frame, after those still waiting.
  const bool wokeDuring = !pendingStart_.empty();
  later.insert(later.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_ = std::move(later);
  // Only a pass that changed nothing may be skipped next time (the generation is never 0).
  if (anyStarted || wokeDuring)
    startStamp_ = {};
  else
    startStamp_ = {Object::hierarchyGeneration_, tree_.enableChanges(), tree_.behaviourChanges(),
                   pendingStart_.size()};
}

void StartQueue::forget(Behaviour& b) {
  std::erase(pendingWake_, &b);
  std::erase(pendingStart_, &b);
}

}  // namespace engine::detail
