/*
 * Appends one rounded shape built from the panel's own settings.
 */
#include "engine/ui_panel.h"

namespace engine {

void Panel::draw(DrawList& out, Rect rect) const {
  out.items.push_back(DrawShape{rect, fill, stroke, strokeWidth, radius});
}

}  // namespace engine
