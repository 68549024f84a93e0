/*
 * Builds the label as one child object holding a rect, an optional badge panel, the text and the
 * anchor that then keeps it in place.
 */
#include "widgets/world_label.h"

#include "engine/ui_panel.h"
#include "engine/ui_rect.h"
#include "widgets/world_anchor.h"

engine::Label& worldLabel(engine::Object& parent, const std::string& name, const std::string& text,
                          engine::Vec3 offset, const WorldLabelLook& look) {
  engine::Object& o = parent.addChild(name);
  auto& rect = o.add<engine::RectTransform>();
  rect.anchor = {0, 0};  // no UI parent: the canvas' top-left corner
  rect.withTheWorld = true;
  rect.size = look.size;
  if (look.badge.a > 0) {
    auto& badge = o.add<engine::Panel>();
    badge.fill = look.badge;
    badge.stroke = look.badgeOutline;
    // An outline with zero alpha also gets zero width.
    badge.strokeWidth = look.badgeOutline.a > 0 ? 3 : 0;
    // Half the height rounds the ends fully: the default 48 by 48 gives radius 24, a circle.
    badge.radius = look.size.y / 2;
  }
  auto& label = o.add<engine::Label>();
  label.text = text;
  label.fontSize = look.fontSize;
  label.color = look.text;
  label.bold = true;
  label.wrap = false;
  o.add<WorldAnchor>().offset = offset;
  return label;
}
