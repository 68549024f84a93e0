#include "engine/focus_navigator.h"

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/pointer_dispatch.h"
#include "engine/ui_pointer.h"
#include "engine/ui_rect.h"

namespace engine {

namespace {

constexpr size_t kHistory = 8;  // covered focuses remembered, one per window over another

Rect rectOf(const PointerTarget& t) {
  auto* r = t.object().get<RectTransform>();
  return r ? r->screenRect() : Rect{};
}

Vec2 centreOf(const PointerTarget& t) {
  return rectOf(t).center();
}

// A shown target with its rectangle, worked out once: the walk up its parents is the cost.
struct Shown {
  PointerTarget* target;
  Rect rect;
  bool pressable;  // enabled, with a rectangle: a press inside it can reach it
};

// Reading order: rows from the top (centres closer than half the lower rect share a row),
// left to right within a row.
void sortReading(std::vector<Shown>& ts) {
  std::stable_sort(ts.begin(), ts.end(), [](const Shown& a, const Shown& b) {
    const Rect &ra = a.rect, &rb = b.rect;
    const float ay = ra.y + ra.h / 2, by = rb.y + rb.h / 2;
    if (std::fabs(ay - by) >= std::min(ra.h, rb.h) / 2) return ay < by;
    return ra.x + ra.w / 2 < rb.x + rb.w / 2;
  });
}

}  // namespace

std::vector<PointerTarget*> FocusNavigator::reachable(detail::PointerDispatch& pointer) const {
  std::vector<Shown> shown;
  for (PointerTarget* t : pointer.shownTargets()) {
    const RectTransform* r = t->object().get<RectTransform>();
    shown.push_back({t, r ? r->screenRect() : Rect{}, r && t->isActiveAndEnabled()});
  }
  // The target a press at `p` reaches, as the pointer finds it: the last shown one holding it.
  auto topAt = [&](Vec2 p) -> PointerTarget* {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
      if (it->pressable && it->rect.contains(p)) return it->target;
    return nullptr;
  };
  std::vector<Shown> found;
  for (const Shown& s : shown) {
    if (!s.pressable || !s.target->focusable()) continue;
    if (s.rect.w <= 0 || s.rect.h <= 0) continue;
    const Vec2 c = s.rect.center();
    if (c.x < 0 || c.y < 0 || c.x > canvasWidth || c.y > canvasHeight) continue;
    if (topAt(c) == s.target) found.push_back(s);
  }
  sortReading(found);
  std::vector<PointerTarget*> out;
  for (const Shown& s : found) out.push_back(s.target);
  return out;
}

PointerTarget* FocusNavigator::fresh(const std::vector<PointerTarget*>& candidates) {
  if (candidates.empty()) return nullptr;
  auto reachableNow = [&](PointerTarget* t) {
    return std::find(candidates.begin(), candidates.end(), t) != candidates.end();
  };
  // A window closed: the widget it covered takes the focus back. One that was hidden since
  // (its own window closed) is let go.
  std::erase_if(covered_, [](PointerTarget* t) { return !t->isActiveAndEnabled(); });
  for (auto it = covered_.rbegin(); it != covered_.rend(); ++it) {
    if (!reachableNow(*it)) continue;
    PointerTarget* back = *it;
    covered_.erase(std::next(it).base());
    return back;
  }
  for (PointerTarget* t : candidates)
    if (t->firstFocus) return t;
  if (!hadFocus_) return candidates.front();
  PointerTarget* nearest = nullptr;
  float best = 0;
  for (PointerTarget* t : candidates) {
    const Vec2 d = centreOf(*t) - lastCentre_;
    const float dist = d.x * d.x + d.y * d.y;
    if (!nearest || dist < best) nearest = t, best = dist;
  }
  return nearest;
}

PointerTarget* FocusNavigator::neighbour(const std::vector<PointerTarget*>& candidates,
                                         Vec2 direction) const {
  const Rect from = rectOf(*focused_);
  const Vec2 c = centreOf(*focused_);
  PointerTarget* best = nullptr;
  float bestScore = 0;
  for (PointerTarget* t : candidates) {
    if (t == focused_) continue;
    const Rect r = rectOf(*t);
    const Vec2 d = centreOf(*t) - c;
    const float along = d.x * direction.x + d.y * direction.y;
    if (along <= 1) continue;  // not that way
    // Beside the way: nothing when the rects overlap across it, else the gap between them.
    float across;
    if (direction.x != 0)
      across = std::max({0.0f, r.y - (from.y + from.h), from.y - (r.y + r.h)});
    else
      across = std::max({0.0f, r.x - (from.x + from.w), from.x - (r.x + r.w)});
    const float score = along + 3 * across;
    if (!best || score < bestScore) best = t, bestScore = score;
  }
  return best;
}

void FocusNavigator::focus(PointerTarget& target) {
  focused_ = &target;
}

void FocusNavigator::dispatch(const Input& in, detail::PointerDispatch& pointer) {
  if (in.state().pointerMoved) ringShown_ = false;
  if (suspended_) return;
  const bool previous = in.previousPressed();
  const bool next = in.actionPressed(Action::next) && !previous;
  const bool press = in.actionPressed(Action::press);
  int dx = 0, dy = 0;
  if (in.actionPressed(Action::left)) dx = -1;
  if (in.actionPressed(Action::right)) dx = 1;
  if (in.actionPressed(Action::up)) dy = -1;
  if (in.actionPressed(Action::down)) dy = 1;
  const bool moved = next || previous || dx || dy;
  if (!moved && !press && !ringShown_) return;

  const auto candidates = reachable(pointer);
  if (candidates.empty()) {
    hadFocus_ = false;  // a new screen starts afresh
    return;
  }
  auto had = [](const std::vector<PointerTarget*>& ts, PointerTarget* t) {
    return std::find(ts.begin(), ts.end(), t) != ts.end();
  };
  if (!had(candidates, focused_)) {
    // Still shown but out of reach: a window covers it, and gives it back when it closes.
    if (focused_ && focused_->isActiveAndEnabled() && !had(covered_, focused_)) {
      covered_.push_back(focused_);
      if (covered_.size() > kHistory) covered_.erase(covered_.begin());
    }
    if (PointerTarget* t = fresh(candidates)) focus(*t);
  } else if (had(seen_, focused_)) {
    // A screen opened beside the focus (a window under the HUD's gear): its first widget
    // takes the focus.
    for (PointerTarget* t : candidates) {
      if (t->firstFocus && !had(seen_, t)) {
        focus(*t);
        break;
      }
    }
  }
  seen_ = candidates;
  // Remembered after the keys moved it, below, and before it may go.
  struct Remember {
    FocusNavigator& n;
    ~Remember() {
      if (n.focused_) n.lastCentre_ = centreOf(*n.focused_), n.hadFocus_ = true;
    }
  } remember{*this};
  if (press) {
    ringShown_ = true;
    focused_->activate();
    return;
  }
  if (!moved) return;
  if (!ringShown_) {  // the first key shows where the focus is before moving it
    ringShown_ = true;
    return;
  }
  if (next || previous) {
    auto at = std::find(candidates.begin(), candidates.end(), focused_) - candidates.begin();
    const auto n = static_cast<long>(candidates.size());
    focus(*candidates[static_cast<size_t>(((at + (next ? 1 : -1)) % n + n) % n)]);
    return;
  }
  if (dx && dy == 0 && focused_->adjust(dx)) return;
  if (PointerTarget* t = neighbour(candidates, {static_cast<float>(dx), static_cast<float>(dy)}))
    focus(*t);
}

void FocusNavigator::draw(DrawList& frame) const {
  if (!ringShown()) return;
  auto* rect = focused_->object().get<RectTransform>();
  if (!rect || !focused_->isActiveAndEnabled()) return;
  const Rect r = rect->drawRect();
  constexpr float gap = 8, width = 6, halo = 4;  // canvas units
  const float radius = std::min(28.0f, std::min(r.w, r.h) / 2 + gap);
  const Rect ring{r.x - gap, r.y - gap, r.w + 2 * gap, r.h + 2 * gap};
  const Color none{0, 0, 0, 0};
  frame.items.push_back(
      DrawShape{{ring.x - halo, ring.y - halo, ring.w + 2 * halo, ring.h + 2 * halo},
                none,
                ringHalo,
                width + 2 * halo,
                radius + halo});
  frame.items.push_back(DrawShape{ring, none, ringColor, width, radius});
}

void FocusNavigator::forget(const Behaviour& b) {
  if (focused_ == &b) focused_ = nullptr;
  std::erase_if(seen_, [&](PointerTarget* t) { return t == &b; });
  std::erase_if(covered_, [&](PointerTarget* t) { return t == &b; });
}

}  // namespace engine
