// Layout and pointer dispatch of the UI, run at the start of every frame.
#include <vector>

#include "engine/runtime_impl.h"
#include "engine/ui_layout.h"
#include "engine/ui_pointer.h"
#include "engine/ui_rect.h"

namespace engine {

namespace {
void arrangeBelow(Object& o) {
  if (!o.activeSelf() || o.removed()) return;
  for (size_t i = 0; i < o.behaviours().size(); ++i)
    if (auto* l = o.behaviours()[i]->asLayoutGroup(); l && l->isActiveAndEnabled()) l->arrange();
  for (size_t i = 0; i < o.children().size(); ++i) arrangeBelow(*o.children()[i]);
}

// Shown press targets of UI elements, in drawing order.
void collectTargets(Object& o, std::vector<PointerTarget*>& out) {
  if (!o.activeSelf() || o.removed()) return;
  if (o.get<RectTransform>())
    for (auto& b : o.behaviours())
      if (auto* t = dynamic_cast<PointerTarget*>(b.get()); t && t->isActiveAndEnabled())
        out.push_back(t);
  for (auto& c : o.children()) collectTargets(*c, out);
}

bool inside(PointerTarget& t, Vec2 p) {
  auto* r = t.object().get<RectTransform>();
  return r && r->screenRect().contains(p);
}
}  // namespace

void Runtime::Impl::arrangeLayouts() {
  for (size_t i = 0; i < roots.size(); ++i) arrangeBelow(*roots[i]);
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
    std::vector<PointerTarget*> targets;
    for (size_t i = 0; i < roots.size(); ++i) collectTargets(*roots[i], targets);
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
      if (!inside(**it, in.pointer)) continue;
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
