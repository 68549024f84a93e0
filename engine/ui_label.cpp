#include "engine/ui_label.h"

namespace engine {

void Label::draw(DrawList& out, Rect rect) const {
  if (text.empty()) return;
  DrawText t;
  t.text = text;
  t.box = rect;
  t.size = fontSize;
  t.color = color;
  t.halign = halign;
  t.valign = valign;
  t.wrap = wrap;
  t.shrinkToFit = shrinkToFit;
  t.bold = bold;
  t.outline = outline;
  t.outlineWidth = outlineWidth;
  out.items.push_back(std::move(t));
}

}  // namespace engine
