/*
 * Keeps one list of behaviours per hook, sorted by serial, and calls them in that order. Going
 * live or not fills or empties a behaviour's entries, and its inHook_ flags tell which lists hold
 * it. Leaving only nulls the entry, so a running pass keeps its place, and the holes are erased
 * after a pass.
 */
#include "engine/hook_lists.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/object_tree.h"

namespace engine::detail {

void HookLists::setLive(Behaviour& b, bool live) {
  b.live_ = live;
  if (live)
    enterHooks(b);
  else
    leaveHooks(b);
}

void HookLists::enterHooks(Behaviour& b) {
  // A removed object's behaviours wait for the sweep; update and lateUpdate wait for start().
  if (!b.live_ || b.object_->removed()) return;
  for (int h = 0; h < hookCount; ++h)
    if (b.hasHook(h) && (h == advanceHook || b.started_)) enterHook(static_cast<Hook>(h), b);
}

void HookLists::leaveHooks(Behaviour& b) {
  for (int h = 0; h < hookCount; ++h) leaveHook(static_cast<Hook>(h), b);
}

bool HookLists::serialBefore(const Entry& e, std::uint64_t serial) {
  return e.serial < serial;
}

void HookLists::enterHook(Hook hook, Behaviour& b) {
  // Entering twice does nothing, so enterHooks can run again once a behaviour has started and add
  // just the lists it lacked.
  if (b.inHook_[hook]) return;
  b.inHook_[hook] = true;
  List& hl = hooked_[hook];
  auto it = std::lower_bound(hl.list.begin(), hl.list.end(), b.serial_, serialBefore);
  if (it != hl.list.end() && it->serial == b.serial_) {  // its own hole
    it->behaviour = &b;
    --hl.dead;
    return;
  }
  // With the cursor at 2, an insert at 1 pushes the running entry to 3; the cursor follows, so
  // that entry is not called twice.
  const size_t at = static_cast<size_t>(it - hl.list.begin());
  hl.list.insert(it, Entry{b.serial_, &b});
  // Made before the one being called: the pass has gone past it, as past its place.
  if (hl.running && at <= hl.cursor) ++hl.cursor;
}

void HookLists::leaveHook(Hook hook, Behaviour& b) {
  if (!b.inHook_[hook]) return;
  b.inHook_[hook] = false;
  List& hl = hooked_[hook];
  auto it = std::lower_bound(hl.list.begin(), hl.list.end(), b.serial_, serialBefore);
  if (it == hl.list.end() || it->behaviour != &b) return;
  it->behaviour = nullptr;
  ++hl.dead;
}

template <HookLists::Hook hook, class Call>
void HookLists::runHook(Call call) {
  List& hl = hooked_[hook];
  // Behaviours made during the pass wait for the next one; the list is in creation order.
  const std::uint64_t madeBefore = tree_.nextSerial();
  struct Running {
    List& hl;
    explicit Running(List& l) : hl(l) { hl.running = true; }
    ~Running() { hl.running = false; }
  } running(hl);
  for (hl.cursor = 0; hl.cursor < hl.list.size(); ++hl.cursor) {
    // Copied because the call may insert into the list and move its storage.
    const Entry e = hl.list[hl.cursor];
    // Serials ascend, so the first one too new ends the pass.
    if (e.serial >= madeBefore) break;
    if (e.behaviour) call(*e.behaviour);
  }
}

void HookLists::compactHooks() {
  for (List& hl : hooked_) {
    // Erasing from a running list would shift entries under its cursor.
    if (hl.dead == 0 || hl.running) continue;
    std::erase_if(hl.list, [](const Entry& e) { return e.behaviour == nullptr; });
    hl.dead = 0;
  }
}

void HookLists::runUpdates(bool late) {
  if (late)
    runHook<lateUpdateHook>([](Behaviour& b) { b.lateUpdate(); });
  else
    runHook<updateHook>([](Behaviour& b) { b.update(); });
  compactHooks();
}

void HookLists::runAdvance(float dt) {
  runHook<advanceHook>([dt](Behaviour& b) { b.advance(dt); });
  compactHooks();
}

}  // namespace engine::detail
