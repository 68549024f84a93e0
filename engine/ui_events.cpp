// Layout and pointer dispatch of the UI, run at the start of every frame.
#include <vector>

#include "engine/runtime_impl.h"
#include "engine/ui_layout.h"
#include "engine/ui_pointer.h"
#include "engine/ui_rect.h"

namespace engine {

namespace {
void collectLayouts(Object& o, std::vector<LayoutGroup*>& out) {
  for (auto& b : o.behaviours())
    if (LayoutGroup* l = b->asLayoutGroup()) out.push_back(l);
  for (auto& c : o.children()) collectLayouts(*c, out);
}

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

void Runtime::Impl::arrangeLayouts() {
  // Hidden groups are kept in the list and passed over below: only a change of the tree's
  // shape or of its behaviours calls for collecting again.
  if (layoutChanges != layoutStamp) {
    layoutGroups.clear();
    for (auto& root : roots) collectLayouts(*root, layoutGroups);
    layoutStamp = layoutChanges;
  }
  // Hidden groups and those below hidden or removed objects are not arranged.
  for (LayoutGroup* l : layoutGroups)
    if (l->isActiveAndEnabled()) l->arrange();
}

void Runtime::Impl::dispatchPointer() {
  const InputState& in = input.state_;
  input.overWidget_ = false;
  if (pressTarget && !pressTarget->isActiveAndEnabled()) {
    PointerTarget* lost = pressTarget;
    pressTarget = nullptr;
    lost->pointerCancel();
  }
  if (in.primaryPressed) {
    if (pressTarget) {
      PointerTarget* lost = pressTarget;
      pressTarget = nullptr;
      lost->pointerCancel();
    }
    // Collected again only when something was shown, hidden, added, destroyed, enabled or
    // disabled since the last press; a removed target waiting for the sweep is passed over.
    const std::array<std::uint64_t, 4> stamp{Object::hierarchyGeneration_, behaviourChanges,
                                             enableChanges, roots.size()};
    if (stamp != pointerTargetsStamp) {
      pointerTargets.clear();
      for (size_t i = 0; i < roots.size(); ++i) collectTargets(*roots[i], pointerTargets);
      pointerTargetsStamp = stamp;
    }
    for (auto it = pointerTargets.rbegin(); it != pointerTargets.rend(); ++it) {
      if (!(*it)->isActiveAndEnabled() || !inside(**it, in.pointer)) continue;
      pressTarget = *it;
      input.overWidget_ = pressTarget->interactive();
      pressTarget->pointerDown(in.pointer);
      break;
    }
  } else if (pressTarget && in.primaryHeld) {
    pressTarget->pointerDrag(in.pointer);
  }
  if (in.primaryReleased && pressTarget) {
    PointerTarget* t = pressTarget;
    pressTarget = nullptr;
    t->pointerUp(in.pointer, inside(*t, in.pointer));
  }
}

}  // namespace engine
