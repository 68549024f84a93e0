/*
 * Stacks the shown children of a group along one axis. Each pass collects the children afresh,
 * compares them and the group's settings with what the last arrangement recorded, and writes
 * positions only on a difference. The stacking code is shared by both directions: an Axis names
 * which Vec2 member runs along the stack and which across it.
 */
#include "engine/ui_layout.h"

#include <cstring>

#include "engine/object.h"
#include "engine/runtime_impl.h"
#include "engine/ui_rect.h"

namespace engine {

LayoutGroup::LayoutGroup() {
  object().runtime().impl().layouts.treeChanged();
}

LayoutGroup::~LayoutGroup() {
  // The runtime's list holds plain pointers, so a destroyed group must not stay in it.
  object().runtime().impl().layouts.treeChanged();
}

namespace {
void collectShown(const Object& o, std::vector<RectTransform*>& out) {
  out.clear();
  for (auto& c : o.children())
    if (c->activeSelf() && !c->removed())
      if (auto* r = c->get<RectTransform>()) out.push_back(r);
}

template <class Numbers>
bool sameBits(const Numbers& a, const Numbers& b) {
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

// Offset of the first child's leading edge from the centre, along one axis.
float leadingEdge(LayoutAlign align, float extent, float padBefore, float padAfter, float total) {
  // With extent 400, padBefore 20, padAfter 0 and total 100, start gives -180, end 100 and center
  // -40.
  switch (align) {
    case LayoutAlign::start:
      return -extent / 2 + padBefore;
    case LayoutAlign::end:
      return extent / 2 - padAfter - total;
    case LayoutAlign::center:
      break;
  }
  return -total / 2 + (padBefore - padAfter) / 2;
}

// One layout direction: the axis the children follow, the axis across it, and the group's
// paddings and size control for each.
struct Axis {
  float Vec2::*along;
  float Vec2::*across;
  float padStart, padEnd, padSideStart, padSideEnd;
  bool controlAlong, controlAcross;
};

// Places the children one after another along `a`, centred across it.
void arrangeAlong(const RectTransform& self, const std::vector<RectTransform*>& kids, float spacing,
                  LayoutAlign align, const Axis& a) {
  // Also protects size() - 1 below, which is unsigned and would wrap for an empty list.
  if (kids.empty()) return;
  const float innerAlong = self.size.*a.along - a.padStart - a.padEnd;
  const float innerAcross = self.size.*a.across - a.padSideStart - a.padSideEnd;
  const float gaps = spacing * static_cast<float>(kids.size() - 1);
  // Equal shares of what the gaps leave: 300 inside, three children and spacing 15 give 90 each.
  // This must precede the total, which sums the new sizes.
  if (a.controlAlong)
    for (auto* k : kids) k->size.*a.along = (innerAlong - gaps) / static_cast<float>(kids.size());
  float total = gaps;
  for (auto* k : kids) total += k->size.*a.along;
  float at = leadingEdge(align, self.size.*a.along, a.padStart, a.padEnd, total);
  for (auto* k : kids) {
    if (a.controlAcross) k->size.*a.across = innerAcross;
    // The offsets computed here are from the parent's centre, so stretch must be off and the
    // anchor in the middle for pos to mean that.
    k->stretch = false;
    k->anchor = {0.5f, 0.5f};
    k->pos.*a.along = at + k->size.*a.along / 2;
    k->pos.*a.across = (a.padSideStart - a.padSideEnd) / 2;
    at += k->size.*a.along + spacing;
  }
}
}  // namespace

LayoutGroup::Numbers LayoutGroup::settings(const RectTransform& self) const {
  return {self.size.x, self.size.y, spacing, padLeft, padRight, padTop, padBottom};
}

int LayoutGroup::flags() const {
  // The alignment, 0 to 2, fits the two low bits, and each switch has its own bit above: end,
  // controlWidth and vertical give 2 + 4 + 16 = 22.
  return static_cast<int>(align) | (controlWidth ? 4 : 0) | (controlHeight ? 8 : 0) |
         (vertical() ? 16 : 0);
}

LayoutGroup::Numbers LayoutGroup::placedNumbers(const RectTransform& r) {
  // The last 0 fills the seventh slot, which a child does not need.
  return {r.size.x, r.size.y, r.pos.x, r.pos.y, r.anchor.x, r.anchor.y, 0};
}

bool LayoutGroup::unchanged(const RectTransform& self) {
  if (flags() != flags_ || !sameBits(settings(self), settings_)) return false;
  if (kids_.size() != placed_.size()) return false;
  for (size_t i = 0; i < kids_.size(); ++i) {
    const Placed& p = placed_[i];
    // The recorded pointer is compared but never followed, so it may belong to a child that is
    // gone.
    if (kids_[i] != p.rect || kids_[i]->stretch != p.stretch ||
        !sameBits(placedNumbers(*kids_[i]), p.numbers))
      return false;
  }
  return true;
}

void LayoutGroup::arrange() {
  RectTransform* self = object().get<RectTransform>();
  if (!self) return;
  collectShown(object(), kids_);
  if (unchanged(*self)) return;
  arrangeNow(*self);
}

void LayoutGroup::arrangeNow(RectTransform& self) {
  if (vertical())
    arrangeAlong(
        self, kids_, spacing, align,
        {&Vec2::y, &Vec2::x, padTop, padBottom, padLeft, padRight, controlHeight, controlWidth});
  else
    arrangeAlong(
        self, kids_, spacing, align,
        {&Vec2::x, &Vec2::y, padLeft, padRight, padTop, padBottom, controlWidth, controlHeight});
  // Recorded after placing, so the next pass compares against the values just written.
  placed_.clear();
  for (RectTransform* k : kids_) placed_.push_back({k, placedNumbers(*k), k->stretch});
  settings_ = settings(self);
  flags_ = flags();
}

}  // namespace engine
