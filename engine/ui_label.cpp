/*
 * Copies a label's settings into a DrawText, sized by one scale that all labels share; empty text
 * adds nothing.
 */
#include "engine/ui_label.h"

namespace engine {
namespace {
float gTextScale = 1;
}  // namespace

void setTextScale(float scale) {
  gTextScale = scale;
}
float textScale() {
  return gTextScale;
}

float Label::drawnSize() const {
  // fontSize itself stays unscaled, so repeated scale changes do not compound.
  return fontSize * gTextScale;
}

void Label::draw(DrawList& out, Rect rect) const {
  if (text.empty()) return;
  DrawText t;
  t.text = text;
  t.box = rect;
  t.size = drawnSize();
  t.color = color;
  t.halign = halign;
  t.valign = valign;
  t.wrap = wrap;
  t.shrinkToFit = shrinkToFit;
  t.sizeBy = sizeBy;
  t.bold = bold;
  t.outline = outline;
  t.outlineWidth = outlineWidth;
  out.items.push_back(std::move(t));
}

}  // namespace engine
