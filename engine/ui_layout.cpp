#include "engine/ui_layout.h"

#include <vector>

#include "engine/object.h"
#include "engine/runtime_impl.h"
#include "engine/ui_rect.h"

namespace engine {

LayoutGroup::LayoutGroup() {
  object().runtime().impl().layouts.treeChanged();
}

LayoutGroup::~LayoutGroup() {
  object().runtime().impl().layouts.treeChanged();
}

namespace {
std::vector<RectTransform*> shownChildren(const Object& o) {
  std::vector<RectTransform*> out;
  for (auto& c : o.children())
    if (c->activeSelf() && !c->removed())
      if (auto* r = c->get<RectTransform>()) out.push_back(r);
  return out;
}

// Offset of the first child's leading edge from the centre, along one axis.
float leadingEdge(LayoutAlign align, float extent, float padBefore, float padAfter, float total) {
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

// Places the shown children one after another along `a`, centred across it.
void arrangeAlong(const Object& group, float spacing, LayoutAlign align, const Axis& a) {
  auto* self = group.get<RectTransform>();
  if (!self) return;
  auto kids = shownChildren(group);
  if (kids.empty()) return;
  const float innerAlong = self->size.*a.along - a.padStart - a.padEnd;
  const float innerAcross = self->size.*a.across - a.padSideStart - a.padSideEnd;
  const float gaps = spacing * static_cast<float>(kids.size() - 1);
  if (a.controlAlong)
    for (auto* k : kids) k->size.*a.along = (innerAlong - gaps) / static_cast<float>(kids.size());
  float total = gaps;
  for (auto* k : kids) total += k->size.*a.along;
  float at = leadingEdge(align, self->size.*a.along, a.padStart, a.padEnd, total);
  for (auto* k : kids) {
    if (a.controlAcross) k->size.*a.across = innerAcross;
    k->stretch = false;
    k->anchor = {0.5f, 0.5f};
    k->pos.*a.along = at + k->size.*a.along / 2;
    k->pos.*a.across = (a.padSideStart - a.padSideEnd) / 2;
    at += k->size.*a.along + spacing;
  }
}
}  // namespace

void VerticalLayout::arrange() {
  arrangeAlong(
      object(), spacing, align,
      {&Vec2::y, &Vec2::x, padTop, padBottom, padLeft, padRight, controlHeight, controlWidth});
}

void HorizontalLayout::arrange() {
  arrangeAlong(
      object(), spacing, align,
      {&Vec2::x, &Vec2::y, padLeft, padRight, padTop, padBottom, controlWidth, controlHeight});
}

}  // namespace engine
