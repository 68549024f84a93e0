/*
 * Appends one item per draw, a plain shape or a picture, tinted by colour times state tint.
 */
#include "engine/ui_image.h"

namespace engine {

void Image::draw(DrawList& out, Rect rect) const {
  Color tint{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
             color.a * stateTint.a};
  const std::string& pic = statePicture.empty() ? picture : statePicture;
  if (pic.empty()) {
    out.items.push_back(DrawShape{rect, tint});
    return;
  }
  if (preserveAspect && aspect > 0 && rect.h > 0) {
    Vec2 c = rect.center();
    // With aspect 1, a 200 by 100 rect is too wide and becomes 100 by 100 about the same centre.
    if (rect.w / rect.h > aspect)
      rect = {c.x - rect.h * aspect / 2, rect.y, rect.h * aspect, rect.h};
    else
      rect = {rect.x, c.y - rect.w / aspect / 2, rect.w, rect.w / aspect};
  }
  out.items.push_back(DrawPicture{pic, rect, tint, flipX});
}

}  // namespace engine
