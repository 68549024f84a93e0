#include "engine/ui_layout.h"

#include <vector>

#include "engine/object.h"
#include "engine/ui_rect.h"

namespace engine {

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
}  // namespace

void VerticalLayout::arrange() {
  auto* self = object().get<RectTransform>();
  if (!self) return;
  auto kids = shownChildren(object());
  if (kids.empty()) return;
  float innerW = self->size.x - padLeft - padRight;
  float innerH = self->size.y - padTop - padBottom;
  float gaps = spacing * static_cast<float>(kids.size() - 1);
  if (controlHeight)
    for (auto* k : kids) k->size.y = (innerH - gaps) / static_cast<float>(kids.size());
  float total = gaps;
  for (auto* k : kids) total += k->size.y;
  float y = leadingEdge(align, self->size.y, padTop, padBottom, total);
  for (auto* k : kids) {
    if (controlWidth) k->size.x = innerW;
    k->stretch = false;
    k->anchor = {0.5f, 0.5f};
    k->pos = {(padLeft - padRight) / 2, y + k->size.y / 2};
    y += k->size.y + spacing;
  }
}

void HorizontalLayout::arrange() {
  auto* self = object().get<RectTransform>();
  if (!self) return;
  auto kids = shownChildren(object());
  if (kids.empty()) return;
  float innerW = self->size.x - padLeft - padRight;
  float innerH = self->size.y - padTop - padBottom;
  float gaps = spacing * static_cast<float>(kids.size() - 1);
  if (controlWidth)
    for (auto* k : kids) k->size.x = (innerW - gaps) / static_cast<float>(kids.size());
  float total = gaps;
  for (auto* k : kids) total += k->size.x;
  float x = leadingEdge(align, self->size.x, padLeft, padRight, total);
  for (auto* k : kids) {
    if (controlHeight) k->size.y = innerH;
    k->stretch = false;
    k->anchor = {0.5f, 0.5f};
    k->pos = {x + k->size.x / 2, (padTop - padBottom) / 2};
    x += k->size.x + spacing;
  }
}

}  // namespace engine
