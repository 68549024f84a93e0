/*
 * Gives each press to one target for its whole length. The tree is flattened into a list of shown
 * targets, the list is searched from its end for one under the pointer, and that one gets the
 * down, the drags and the up, wherever the pointer goes meanwhile. A target that is hidden or
 * disabled during the press gets a cancel instead.
 */
#include "engine/pointer_dispatch.h"

#include "engine/input_state.h"
#include "engine/object.h"
#include "engine/object_tree.h"
#include "engine/ui_pointer.h"
#include "engine/ui_rect.h"

namespace engine::detail {

namespace {
// Shown press targets of UI elements, in drawing order.
void collectTargets(Object& o, std::vector<PointerTarget*>& out) {
  if (!o.activeSelf() || o.removed() || o.pressTargetsBelow() == 0) return;
  bool placed = false, looked = false;  // the RectTransform, asked for only once a target is seen
  for (auto& b : o.behaviours()) {
    PointerTarget* t = b->asPointerTarget();
    if (!t || !t->isActiveAndEnabled()) continue;
    if (!looked) placed = o.get<RectTransform>() != nullptr, looked = true;
    if (placed) out.push_back(t);
  }
  for (auto& c : o.children()) collectTargets(*c, out);
}

bool inside(PointerTarget& t, Vec2 p) {
  auto* r = t.object().get<RectTransform>();
  return r && r->screenRect().contains(p);
}
}  // namespace

void PointerDispatch::dispatch(const InputState& in, bool& overWidget) {
  overWidget = false;
  if (pressTarget_ && !pressTarget_->isActiveAndEnabled()) {
    PointerTarget* lost = pressTarget_;
    // Cleared before the call, so whatever the handler sets off finds no press held.
    pressTarget_ = nullptr;
    lost->pointerCancel();
  }
  if (in.primaryPressed) {
    // A new press while one is still held: no release came for the old one, so its holder is
    // cancelled first.
    if (pressTarget_) {
      PointerTarget* lost = pressTarget_;
      pressTarget_ = nullptr;
      lost->pointerCancel();
    }
    if ((pressTarget_ = topAt(in.pointer))) {
      // Read before pointerDown(), whose handler may lead to forget() clearing `pressTarget_`.
      // Only the frame of the press sets it.
      overWidget = pressTarget_->interactive();
      pressTarget_->pointerDown(in.pointer);
    }
  } else if (pressTarget_ && in.primaryHeld) {
    pressTarget_->pointerDrag(in.pointer);
  }
  // Not an else: a press and release within one frame gives both the down and the up.
  if (in.primaryReleased && pressTarget_) {
    PointerTarget* t = pressTarget_;
    pressTarget_ = nullptr;
    t->pointerUp(in.pointer, inside(*t, in.pointer));
  }
}

const std::vector<PointerTarget*>& PointerDispatch::shownTargets() {
  // Collected again only when something was shown, hidden, added, destroyed, enabled or
  // disabled since the last look; a removed target waiting for the sweep is passed over.
  const auto& roots = tree_.roots;
  const std::array<std::uint64_t, 4> stamp{Object::hierarchyGeneration_, tree_.behaviourChanges(),
                                           tree_.enableChanges(), roots.size()};
  if (stamp != targetsStamp_) {
    targets_.clear();
    for (size_t i = 0; i < roots.size(); ++i) collectTargets(*roots[i], targets_);
    targetsStamp_ = stamp;
  }
  return targets_;
}

PointerTarget* PointerDispatch::topAt(Vec2 p) {
  const auto& targets = shownTargets();
  for (auto it = targets.rbegin(); it != targets.rend(); ++it)
    if ((*it)->isActiveAndEnabled() && inside(**it, p)) return *it;
  return nullptr;
}

void PointerDispatch::forget(const Behaviour& b) {
  if (pressTarget_ == &b) pressTarget_ = nullptr;
}

}  // namespace engine::detail
